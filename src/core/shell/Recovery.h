#pragma once

#include "shell/ProgramState.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The recovery copy: while the document is modified the program keeps its working image (and the test
// data in test mode) in the settings folder, so that a crash or a kill loses at most the last few
// seconds of editing. It goes as soon as the document is saved or unmodified again.
namespace veltramo {

struct RecoveryCopy {
    QDateTime time;       // when it was written (UTC)
    QString documentPath; // the document's name at that time
    QString modelName;
    QString bandText;
    std::optional<TestData> testData; // present when written in test mode
    RadioImage image;
};

QString recoveryPath(const ProgramState &state);

// Written beside nothing else: a temporary file renamed over the old copy once complete.
Outcome writeRecoveryCopy(const ProgramState &state, const QDateTime &time = QDateTime::currentDateTimeUtc());
// Nothing when there is no copy or it is damaged (a damaged copy cannot be offered).
std::optional<RecoveryCopy> readRecoveryCopy(const ProgramState &state);
void removeRecoveryCopy(const ProgramState &state);

// The copy becomes the document: untitled (a Save asks for a name, so nothing is overwritten unasked),
// shown under its original name, compared against the document it replaces.
void restoreRecoveryCopy(ProgramState &state, const RecoveryCopy &copy);

} // namespace veltramo
