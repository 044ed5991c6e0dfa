/*
 * Helpers for the data tests: they build a ProgramState the way a new document is built, find
 * channels by their channel number, and read or write whole files. RecordingSink and
 * RecordingViews stand in for the user and the windows. They keep every notice and every document
 * signal in arrival order, so a test can assert on them afterwards. The channel helpers search the
 * working image by number and return empty text or null when that number is absent.
 */
#pragma once

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Document.h"
#include "shell/ProgramState.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace veltramo::test {

// Collects what the user would have been told.
class RecordingSink : public NoticeSink {
public:
    // Same order as notices, holding only the text for quick comparisons.
    QStringList texts;
    QList<Notice> notices;
    void notify(const Notice &notice) override
    {
        texts << notice.text;
        notices << notice;
    }
};

// Records what the document told its windows.
struct RecordingViews {
    explicit RecordingViews(Document &document)
    {
        // The lambdas capture this with no context object, so the connections last as long as the
        // document, and the recorder must outlive every signal it can still receive.
        QObject::connect(&document, &Document::channelChanged, [this](int row) { rows << row; });
        QObject::connect(&document, &Document::channelsReset, [this] { ++reloads; });
        QObject::connect(&document, &Document::settingsChanged, [this](Region r) { regions << r; });
    }
    QList<int> rows;
    int reloads = 0;
    QList<Region> regions;
};

// A program state for band `code` with the defaults of a new document (no templates involved).
inline void setBand(ProgramState &s, int code)
{
    s.bandText = BandTextOfCode(code);
    // UpdateBandLimits works from bandText, so it must follow the assignment.
    s.UpdateBandLimits();
}

inline void resetForBand(ProgramState &s, int code)
{
    setBand(s, code);
    // An app folder that should not exist, so ResetToDefaults finds no band template and writes
    // its built-in defaults.
    s.appDir = QStringLiteral("/nonexistent-veltramo-app");
    ResetToDefaults(s);
}

// Adds channel `no` at `mhz` through the grid's entry point.
inline void addChannel(ProgramState &s, int no, const QString &mhz) { ApplyChannelEdit(s, no + 1, kFieldRx, mhz); }

inline QString rxText(const ProgramState &s, int no)
{
    const int slot = findChannelSlot(s.working, no);
    // An absent channel gives an empty string, which fails to match any expected frequency text.
    return slot < 0 ? QString() : FrequencyTextFromDigits(s, s.working.channels[slot].rxFreq.text());
}

inline QString txText(const ProgramState &s, int no)
{
    const int slot = findChannelSlot(s.working, no);
    return slot < 0 ? QString() : FrequencyTextFromDigits(s, s.working.channels[slot].txFreq.text());
}

inline const ChannelRecord *channel(const ProgramState &s, int no)
{
    const int slot = findChannelSlot(s.working, no);
    return slot < 0 ? nullptr : &s.working.channels[slot];
}

inline ChannelRecord *channel(ProgramState &s, int no)
{
    const int slot = findChannelSlot(s.working, no);
    return slot < 0 ? nullptr : &s.working.channels[slot];
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when every byte was written; Truncate drops any longer content the file held
    // before.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace veltramo::test
