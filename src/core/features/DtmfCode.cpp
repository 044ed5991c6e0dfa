/*
 * Maps DTMF codes between the typed form and the stored form, in which "*" and "#" are kept as "E"
 * and "F".
 */
#include "features/DtmfCode.h"

namespace veltramo {

QString DtmfToStored(const QString &typed)
{
    QString s = typed;
    s.replace(QLatin1Char('*'), QLatin1Char('E'));
    s.replace(QLatin1Char('#'), QLatin1Char('F'));
    return s;
}

QString StoredToDtmf(const QString &stored)
{
    // The text goes through its Latin-1 bytes so that readTextBytes can apply the stored-field
    // read rule before the letters are mapped back.
    QString s = QString::fromLatin1(readTextBytes(stored.toLatin1().constData(), int(stored.toLatin1().size())));
    s.replace(QLatin1Char('E'), QLatin1Char('*'));
    s.replace(QLatin1Char('F'), QLatin1Char('#'));
    return s;
}

} // namespace veltramo
