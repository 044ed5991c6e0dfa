/*
 * Installs Qt's Chinese translation of its own texts for the Chinese language index, and removes
 * any installed translation for every other index, keeping the translator owned by this object.
 */
#include "ui/shell/QtTranslation.h"

#include "shell/LangText.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace veltramo::ui {

QtTranslation::~QtTranslation() { remove(); }

void QtTranslation::remove()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

bool QtTranslation::apply(int languageIndex)
{
    // Removing first means repeated calls replace the translator instead of stacking them, and
    // English ends with none.
    remove();
    if (languageIndex != kChinese)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

} // namespace veltramo::ui
