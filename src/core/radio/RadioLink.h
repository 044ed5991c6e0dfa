#pragma once

#include "link/SerialLine.h"
#include "radio/VirtualRadio.h"

namespace veltramo {

// Puts a VirtualRadio on the radio end of a line (the in-memory pair, in the same event loop).
class RadioLink : public QObject {
    Q_OBJECT
public:
    RadioLink(VirtualRadio &radio, SerialLine &line, QObject *parent = nullptr)
        : QObject(parent), m_radio(radio), m_line(line)
    {
        connect(&m_line, &SerialLine::received, this, [this] {
            const QByteArray reply = m_radio.receive(m_line.readAll());
            if (!reply.isEmpty() && (!answers || answers()))
                m_line.write(reply);
        });
    }
    // When set, the radio is heard only while it returns true (a radio behind one port of many).
    std::function<bool()> answers;

private:
    VirtualRadio &m_radio;
    SerialLine &m_line;
};

} // namespace veltramo
