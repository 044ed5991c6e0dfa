/*
 * Builds demonstration data for a radio. fillDemoImage resets the working image to its defaults
 * and fills it with channels spread across the band limits already held in the state, plus DTMF,
 * autodial, message, broadcast, key and option settings. demoMemory sets up a fresh state for the
 * given band code and fills the demo image into it. It then passes the image through the write
 * conversion into an FFh-filled memory buffer, and adds embedded information, cleared password
 * bytes and an encoded test-data block on top.
 */
#include "radio/DemoRadio.h"

#include "channels/ChannelTable.h"
#include "channels/Codecs.h"
#include "data/Bands.h"
#include "data/Document.h"
#include "data/Numeric.h"
#include "link/MemoryMap.h"

namespace veltramo {

void fillDemoImage(ProgramState &state)
{
    applyImageDefaults(state);
    RadioImage &img = state.working;
    // Zeroes the count after the defaults so the channels added below start from an empty list.
    img.channelCount = 0;
    const double low = state.lowLimit;
    const double span = state.highLimit - state.lowLimit;
    // Tone codes: 01nn CTCSS, 02nn DCS normal, 03nn DCS inverted.
    const char *tones[] = {"FFFF", "0108", "0112", "0205", "0310", "011A"};
    // Makes 25 channels at 10% to 82% of the band, so every frequency stays inside it; for
    // example, with limits 400 to 470 MHz, n=10 gives 400 + 70 × 0.4 = 428 MHz before snapping.
    for (int n = 0; n <= 24; ++n) {
        const double mhz = low + span * (0.1 + 0.03 * n);
        NewChannel(state, n, formatFixed(SnapFrequency(state, mhz), 3, 6));
        // Takes the last used channel, relying on NewChannel having just added it there.
        ChannelRecord &c = img.channels[img.usedChannels() - 1];
        // Channels 1, 5, 9 and so on get a transmit offset of 5 MHz in bands wider than 10 MHz,
        // otherwise 0.5 MHz.
        if (n % 4 == 1) // a repeater pair
            storeFrequencyDigits(
                c.txFreq,
                FrequencyDigitsFromText(state, formatFixed(SnapFrequency(state, mhz + (span > 10 ? 5 : 0.5)), 3, 6)));
        c.decodeTone.write(QByteArray(tones[n % 6]));
        // The encode tone is the next table entry, so it differs from the decode tone; n=5 decodes
        // "011A" and encodes "FFFF".
        c.encodeTone.write(QByteArray(tones[(n + 1) % 6]));
        // The different moduli spread the settings over the channels in varying combinations.
        c.spacing = n % 3 == 0 ? 0 : 1;
        c.txPower = n % 2;
        c.busyLock = n % 3;
        c.pttId = n % 4;
        c.scanAdd = n % 5 == 0 ? 0 : 1;
    }
    img.dtmf.DtmfBotCode.write(QByteArrayLiteral("123E"));
    img.dtmf.DtmfEotCode.write(QByteArrayLiteral("9F"));
    img.dtmf.FirstDigitDelay = 60;
    img.callCode.write(QByteArrayLiteral("5550100"));
    img.autodialCount = 3;
    const char *codes[] = {"0123456789ABCDEF", "112", "4455E66F"};
    for (int i = 0; i < 3; ++i) {
        img.autodial[i].memoryNo = qint16(i == 2 ? 9 : i + 1);
        img.autodial[i].code.write(QByteArray(codes[i]));
    }
    img.message.line1.write(QByteArrayLiteral("VELTRAMO DEMO"));
    img.message.line2.write(QByteArrayLiteral("Bench radio 7"));
    // Presets run up in 0.5 MHz steps; i=3 gives 89.0.
    for (int i = 0; i < kBroadcastPresets; ++i)
        img.broadcastPresets[i] = 87.5 + 0.5 * i;
    img.broadcastMode = 1;
    img.broadcastEnable = 1;
    img.keys.key = {1, 4, 6, 0};
    img.option.TotTime = 6;
    img.option.SqlLevel = 5;
}

QByteArray demoMemory(int band)
{
    ProgramState state;
    state.bandText = BandTextOfCode(band);
    // The limits must be set before fillDemoImage, which places its frequencies between them.
    state.UpdateBandLimits();
    fillDemoImage(state);
    state.working.model.name.write(QByteArrayLiteral("ZEPHA"));
    state.working.model.bandCode = qint16(band);
    // Bytes the conversion leaves alone stay FFh.
    QByteArray m(kRadioMemorySize, char(0xFF));
    WriteConversion(state, m);

    // Production and service information, as a factory leaves it.
    EmbInfoRec info;
    info.EmgModel = QStringLiteral("ZEPHA");
    info.EmgBandCode = qint16(band);
    info.EmgAreaCode = QStringLiteral("0595");
    info.EmgSerial.write(QByteArrayLiteral("2026031200000017"));
    info.EmgProductDate.write(QByteArrayLiteral("2026-03-12"));
    info.EmgBatch.write(QByteArrayLiteral("03-1-E-1"));
    info.EmgCustomerCode.write(QByteArrayLiteral("001A"));
    info.EmgMaintainDate.write(QByteArrayLiteral("2026-09-01"));
    info.EmgDealerCode.write(QByteArrayLiteral("DEALER-0042"));
    info.EmgStockDate.write(QByteArrayLiteral("2026-04-02"));
    info.EmgSellDate.write(QByteArrayLiteral("2026-05-20"));
    info.EmgSeller.write(QByteArrayLiteral("M. Ortega"));
    info.EmgMaintainNote.write(QByteArrayLiteral("Battery contacts cleaned; squelch re-aligned."));
    EmbInfoToMemory(info, 0x07, m); // the first three fields written
    // No password: the password bytes stay FFh.
    for (int i = 0; i < radioaddr::kPasswordLength; ++i)
        m[radioaddr::kPassword + i] = char(0xFF);

    TestData t{};
    const qint16 values[14] = {128, 200, 60, 40, 20, 1000, 90, 91, 512, 33, 34, 7, 8, 9};
    std::copy(std::begin(values), std::end(values), t.begin());
    m.replace(radioaddr::kTestData, radioaddr::kTestDataSize, encodeTestDataBlock(t));
    return m;
}

} // namespace veltramo
