#pragma once

#include <QString>
#include <QStringList>

namespace veltramo {

inline constexpr int kEnglish = 1;
inline constexpr int kChinese = 2;

// One caption, label or message in both languages; the language index picks the entry.
struct LangText {
    const char *en;
    const char *zh;

    QString operator()(int languageIndex) const { return QString::fromUtf8(languageIndex == kChinese ? zh : en); }
};

// A list of texts (the items of a drop-down) in both languages, items in list order.
template <int N>
struct LangList {
    LangText items[N];
    static constexpr int size = N;
    QStringList operator()(int languageIndex) const
    {
        QStringList out;
        for (const auto &t : items)
            out << t(languageIndex);
        return out;
    }
};

} // namespace veltramo
