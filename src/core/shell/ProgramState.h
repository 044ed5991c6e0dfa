#pragma once

#include "data/Bands.h"
#include "data/Document.h"
#include "data/RadioImage.h"
#include "features/EmbInfo.h"
#include "shell/LangText.h"
#include "shell/Notice.h"

#include <QString>
#include <QVector>

#include <array>

namespace veltramo {

inline constexpr int kTestDataValues = 16;
inline constexpr int kBatchFlags = 20;
using TestData = std::array<qint16, kTestDataValues>;

// What the program keeps for the length of a run besides the document.
struct RunState {
    // Folders: installation data (read-only) and per-user settings (written).
    QString appDir;
    QString configDir;

    // The image last saved or read; the working image is the document's.
    RadioImage saved;
    QString documentPath = QStringLiteral("new.dat");
    bool untitled = true;

    // Model and band.
    QString modelIdentifier = QString::fromLatin1(kModelIdentifier);
    QString modelName = QString::fromLatin1(kModelName);
    QString bandText = QString::fromLatin1(kBand400);
    QString softwareVersion = QString::fromLatin1(kSoftwareVersion);
    double lowLimit = 400;
    double highLimit = 480;

    // Language.
    int languageIndex = kEnglish;
    int startLanguage = kEnglish;

    // Serial port settings.
    bool isFirstRun = false;
    QString port;
    int handshaking = 0;
    int stopBits = 1;

    CapabilityFlags capabilityFlags{};
    std::array<quint8, kBatchFlags> batchFlags{};
    QVector<int> dcsTable; // empty until "dec.tbl" has been read

    // A successful write reads the radio back and compares (the desktop keeps it in its settings).
    bool verifyAfterWrite = false;

    // Programming password: held only in memory, never written anywhere.
    QString programPassword;

    EmbInfoRec embInfo;
    bool embInfoRead = false; // embInfo came from a radio (not the new-document defaults)

    bool testMode = false;
    TestData testDataWorking{};
    TestData testDataSaved{};

    // Hooks to the outside world; null in headless use.
    NoticeSink *notices = nullptr; // null: nobody is told

    QString text(const LangText &t) const { return t(languageIndex); }
    void notify(const Notice &notice) const
    {
        if (notices)
            notices->notify(notice);
    }
    // Recomputes the band limits from the band text.
    void UpdateBandLimits();
    bool isBand(const char *band) const { return bandText == QLatin1String(band); }
};

// Everything the program keeps for the length of a run; created by main() and handed around.
// A copy has the same values and image in a document of its own, which nobody listens to.
struct ProgramState : RunState {
    ProgramState() = default;
    ProgramState(const ProgramState &other) : RunState(other) { working = other.working; }
    ProgramState &operator=(const ProgramState &other)
    {
        RunState::operator=(other);
        working = other.working;
        return *this;
    }

    Document document;
    // The document's image, named here for the rules that edit it.
    RadioImage &working = document.working;
};

} // namespace veltramo
