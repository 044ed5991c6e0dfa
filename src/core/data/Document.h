#pragma once

#include "data/RadioImage.h"
#include "shell/Notice.h"

#include <QObject>
#include <QString>

namespace veltramo {

struct ProgramState;

// The parts of the image outside the channel table that a window shows.
enum class Region : quint8 { All, Model, Option, Keys, Scan, Dtmf, FleetSync, Message, Broadcast, TestData };

// The working image and the news of its changes. Whoever changes the image tells it here; windows
// subscribe and redraw what they show, so the code that changes data never asks which windows are open.
class Document : public QObject {
    Q_OBJECT
public:
    RadioImage working;

    // Grid row `row` (channel number + 1) changed.
    void channelEdited(int row) { emit channelChanged(row); }
    // Any number of channels changed (batch edits, band re-checks).
    void channelsRewritten() { emit channelsReset(); }
    void settingsEdited(Region region) { emit settingsChanged(region); }
    // The whole image was replaced (new, open, read from the radio, import).
    void replaced()
    {
        emit channelsReset();
        emit settingsChanged(Region::All);
    }

signals:
    void channelChanged(int row);
    void channelsReset();
    void settingsChanged(veltramo::Region region);
};

// The new-document operation: defaults, the embedded information reset, then the band template.
void ResetToDefaults(ProgramState &state);
// Step 2 of the new-document operation alone: the defaults table written into the working image.
void applyImageDefaults(ProgramState &state);

void CopyWorkingToSaved(ProgramState &state);
void CopySavedToWorking(ProgramState &state);

// The modified test: true when the working image equals the saved one under the file's rules.
bool IsUnchanged(const ProgramState &state);

// Reads a data file into the saved image (and its ".ted" companion in test mode), then copies it to
// the working image. A failure notice, with nothing changed, when the file cannot be read or is not a data file.
// "file error." with the reason beneath it.
Notice fileError(const ProgramState &state, const QString &reason);

Outcome ReadDataFile(ProgramState &state, const QString &path);
// Writes the working image (and its ".ted" companion in test mode). The file is replaced only when
// the whole image was written; on failure the old file and the saved image stay as they were.
Outcome WriteDataFile(ProgramState &state, const QString &path);
// The bytes WriteDataFile would write for the working image.
QByteArray dataFileBytes(const ProgramState &state);

// File commands without their questions and dialogs, which are the caller's.
// A failure is "File Error" with the reason beneath it.
Outcome openDocument(ProgramState &state, const QString &path);
Outcome saveDocumentAs(ProgramState &state, const QString &path);

// "VELTRAMO[KORVIN:400 - 480 MHz][File Name:new.dat]"
QString mainCaption(const ProgramState &state);
// The document path after its last separator.
QString documentFileName(const QString &path);

// The band template of the current model and band, and the fallback template.
QString templatePath(const ProgramState &state);
QString fallbackTemplatePath(const ProgramState &state);

} // namespace veltramo
