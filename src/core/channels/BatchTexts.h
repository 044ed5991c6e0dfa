#pragma once

#include "shell/Settings.h"

#include <QString>

// Caption numbers of the batch channel window. The texts themselves live in section "CHBatch" of
// the language files (data/language/english.ini, chinese.ini); this header only names the numbers.
namespace veltramo::batchtext {

inline constexpr char kSection[] = "CHBatch";

// Window and channel selection.
inline constexpr int WindowCaption = 10000;  // "Batch Channel Edit"
inline constexpr int ChannelFrame = 10001;   // "Channels"
inline constexpr int AllChannels = 10002;    // option: all channels (1..100)
inline constexpr int ChannelRange = 10003;   // option: a range
inline constexpr int RangeFrom = 10004;      // label of the "from" box
inline constexpr int RangeTo = 10005;        // label of the "to" box
inline constexpr int DeleteOutside = 10006;  // check box: delete the channels outside the range
inline constexpr int ValuesFrame = 10007;    // panel of the function values
inline constexpr int FunctionsFrame = 10008; // panel of the function-selection check boxes

// Function captions: FunctionBase + flag index (0..19). The same text labels a function's controls
// and its check box in the selection panel.
inline constexpr int FunctionBase = 10010;
inline constexpr int functionCaption(int flagIndex) { return FunctionBase + flagIndex; }

// Labels inside the function controls.
inline constexpr int StartFrequency = 10030; // RX start and TX own start
inline constexpr int StepKhz = 10031;        // RX step and TX step
inline constexpr int DirectionUp = 10032;
inline constexpr int DirectionDown = 10033;
inline constexpr int TxSameAsRx = 10034;
inline constexpr int TxOffset = 10035;
inline constexpr int OffsetPlus = 10036;
inline constexpr int OffsetMinus = 10037;
inline constexpr int TxOwnStart = 10038;
inline constexpr int ToneLabel = 10039;
inline constexpr int ToneStep = 10040;
inline constexpr int ToneStepTick = 10041;  // the tick box of a tone function
inline constexpr int ToneAscending = 10042; // the three option buttons of a tone function
inline constexpr int ToneDescending = 10043;
inline constexpr int ToneFixed = 10044;

// Buttons.
inline constexpr int ApplyButton = 10050;
inline constexpr int CloseButton = 10051;
inline constexpr int HelpButton = 10052;
inline constexpr int SelectAll = 10053;
inline constexpr int SelectNone = 10054;
inline constexpr int FunctionButtonToFunctions = 29005; // shown while the values panel is up
inline constexpr int FunctionButtonToValues = 29006;    // shown while the selection panel is up

// Drop-down items, in list order (the list position is what Apply stores).
inline constexpr int TxPowerItems = 15030;  // 2 items: Low, High
inline constexpr int PttIdItems = 15032;    // 4 items: Off, BOT, EOT, Both
inline constexpr int SpacingItems = 15036;  // 2 items: 12.5K(Narrow), 25K(Wide)
inline constexpr int BusyLockItems = 15038; // 4 items: Off, Carrier, Repeater, Option Signalling
// Drop-downs of the functions without effect (flags 5, 9, 10, 11, 12): 2 items each.
inline constexpr int Function5Items = 15042;
inline constexpr int Function9Items = 15044;
inline constexpr int Function10Items = 15046;
inline constexpr int Function11Items = 15048;
inline constexpr int Function12Items = 15050;
inline constexpr int LastItem = 15051;

inline constexpr int TxPowerCount = 2;
inline constexpr int PttIdCount = 4;
inline constexpr int SpacingCount = 2;
inline constexpr int BusyLockCount = 4;
inline constexpr int PlainDropDownCount = 2;

// The text of `number` in the current language's file; empty when the file or the key is missing.
inline QString text(const ProgramState &state, int number)
{
    return languageFileText(state, QString::fromLatin1(kSection), QString::number(number));
}

// `count` consecutive drop-down items starting at `first`.
inline QStringList items(const ProgramState &state, int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << text(state, first + i);
    return out;
}

} // namespace veltramo::batchtext
