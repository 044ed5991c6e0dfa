#pragma once

#include <QTranslator>

#include <memory>

namespace veltramo::ui {

// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the program's
// language: Qt's Chinese translation for language index 2, none for English. Installed while the
// object lives.
class QtTranslation {
public:
    QtTranslation() = default;
    QtTranslation(const QtTranslation &) = delete;
    QtTranslation &operator=(const QtTranslation &) = delete;
    ~QtTranslation();

    // False when the language needs Qt's translation and it is not installed on this system
    // (Qt's texts then stay English).
    bool apply(int languageIndex);

private:
    void remove();
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace veltramo::ui
