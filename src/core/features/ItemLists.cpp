/*
 * Builds the entries of the option and DTMF drop-downs from an identifier and a language index.
 * Each list is laid out so that an entry's position is the value the field stores, which is why
 * "Off" or a caption comes first where a list has one. numberItems supplies the numeric runs, and
 * the language-dependent texts come from the optxt and dtmftxt tables.
 */
#include "features/ItemLists.h"

#include "data/Numeric.h"
#include "features/DtmfRules.h"
#include "features/DtmfTexts.h"
#include "features/OptFeaturesTexts.h"
#include "features/OptionRules.h"

namespace veltramo {

// Counts up from `from` by `step` and stops after the last value not above `to`. For example,
// numberItems(30, 300, 30) gives 10 entries, 30 to 300, and numberItems(1, 10, 4) gives 1, 5, 9.
QStringList numberItems(int from, int to, int step)
{
    QStringList l;
    for (int n = from; n <= to; n += step)
        l << QString::number(n);
    return l;
}

QStringList OptionItems(int identifier, int lang)
{
    const QString off = optxt::Off(lang);
    switch (identifier) {
    case opt::TotTime: return QStringList{off} + numberItems(30, 300, 30);
    case opt::TotWarnTime: return QStringList{off} + numberItems(1, 10);
    case opt::SqlLevel: return numberItems(0, 9);
    case opt::VoxLevel: return QStringList{off} + numberItems(1, 9);
    case opt::VoxDelay: {
        QStringList delays;
        for (int k = 0; k < 28; ++k)
            delays << formatFixed((3 + k) / 10.0, 1, 1);
        return delays;
    }
    case opt::Sq0:
    case opt::Sq1: return numberItems(0, 255);
    case opt::TotReKeyTime: return QStringList{off} + numberItems(1, 60);
    case opt::TotResetTime: return QStringList{off} + numberItems(1, 15);
    case opt::TailSelect: return {optxt::None(lang), QStringLiteral("55.2Hz"), QStringLiteral("259.2Hz")};
    case opt::TbstFreq:
        return {QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"), QStringLiteral("1450Hz")};
    case opt::StepIndex: {
        QStringList steps;
        // QString::number drops trailing zeros, so the entries read 5KHz, 6.25KHz, 12.5KHz and
        // 25KHz.
        for (double khz : kStepKhz)
            steps << QString::number(khz) + QStringLiteral("KHz");
        return steps;
    }
    case opt::CrystalIndex: return {QStringLiteral("13M"), QStringLiteral("26M")};
    case opt::MicSens: return optxt::MicSensList(lang);
    case opt::VoicePrompt: return optxt::VoicePromptList(lang);
    case opt::WorkMode: return optxt::WorkModeList(lang);
    case opt::SimKey: return optxt::SimKeyList(lang);
    case opt::PttIdType: return optxt::PttIdTypeList(lang);
    case opt::PttIdMode: return optxt::PttIdList(lang);
    case opt::CallResponse: return optxt::CallResponseList(lang);
    default: return {};
    }
}

QStringList DtmfItems(int list, int lang)
{
    const QString off = dtmftxt::Off(lang);
    // The FirstTime and StarHash lists share this list, so both store 0 for Off through 3 for
    // 1000.
    const QStringList times{off, QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000")};
    switch (list) {
    case dtmflist::Speed: return {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")};
    case dtmflist::FirstTime:
    case dtmflist::StarHash: return times;
    // Off followed by 100 to 1000 in steps of 50 gives 20 entries: position 1 stores 100 and
    // position 19 stores 1000.
    case dtmflist::FirstDelay: return QStringList{off} + numberItems(100, 1000, 50);
    case dtmflist::DCode: {
        QStringList dcodes{dtmftxt::DCode(lang)};
        for (int n = 1; n <= 16; ++n)
            dcodes << QString::number(n) + dtmftxt::Seconds(lang);
        return dcodes;
    }
    case dtmflist::PttId: return {off, QStringLiteral("BOT"), QStringLiteral("EOT"), QStringLiteral("Both")};
    case dtmflist::Group: {
        QStringList groups{off};
        // After Off comes one single-character entry per character of kGroupCodeChars, up to its
        // terminating NUL.
        for (const char *c = kGroupCodeChars; *c; ++c)
            groups << QString(QLatin1Char(*c));
        return groups;
    }
    case dtmflist::AutoReset: return QStringList{off} + numberItems(1, 15);
    case dtmflist::Alert: return dtmftxt::CallAlertList(lang);
    case dtmflist::Transpond: return dtmftxt::TranspondList(lang);
    case dtmflist::StunType: return dtmftxt::StunTypeList(lang);
    default: return {};
    }
}

} // namespace veltramo
