#include "app/folders/FileNameCodec.h"

#include <cstring>
#include <utility>

namespace {
constexpr ushort EscapeBase = 0xDC00;
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool isEscape(ushort unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

// The length of a valid sequence at s (of which `available` bytes are there): its length,
// 0 when the bytes are no UTF-8, -1 when they are valid so far but cut short. Overlong
// forms, surrogates and code points above U+10FFFF are no UTF-8.
int sequenceAt(const uchar* s, int available)
{
    const uchar lead = s[0];
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (k >= available)
            return -1;
        if (s[k] < (k == 1 ? low : 0x80) || s[k] > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

void appendDecoded(QString& out, const uchar* s, int length)
{
    uint point = s[0] & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k)
        point = (point << 6) | (s[k] & 0x3F);
    if (QChar::requiresSurrogates(point)) {
        out += QChar(QChar::highSurrogate(point));
        out += QChar(QChar::lowSurrogate(point));
    } else {
        out += QChar(ushort(point));
    }
}

void appendEncoded(QByteArray& out, uint point)
{
    if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
    }
    out += char(0x80 | (point & 0x3F));
}

// Where Qt's UTF-8 writes a surrogate that is not part of a pair.
void appendUnpaired(QByteArray& out, QTextCodec::ConverterState* state)
{
    const bool toNull = state && (state->flags & QTextCodec::ConvertInvalidToNull);
    out += toNull ? '\0' : '?';
    if (state)
        ++state->invalidChars;
}
}

void FileNameCodec::install()
{
    static FileNameCodec* const codec = new FileNameCodec;   // Qt owns its codecs
    QTextCodec::setCodecForLocale(codec);
}

QByteArray FileNameCodec::name() const
{
    return QByteArrayLiteral("UTF-8 (byte-exact file names)");
}

QList<QByteArray> FileNameCodec::aliases() const
{
    return {};
}

int FileNameCodec::mibEnum() const
{
    // Not 106: Qt reads that number as its own UTF-8 and skips names that are not UTF-8.
    return 3106;
}

QString FileNameCodec::convertToUnicode(const char* in, int length, ConverterState* state) const
{
    QByteArray joined;
    const uchar* bytes = reinterpret_cast<const uchar*>(in);
    int size = length;
    if (state && state->remainingChars > 0) {
        for (int k = 0; k < state->remainingChars; ++k)
            joined += char(state->state_data[k]);
        joined.append(in, length);
        bytes = reinterpret_cast<const uchar*>(joined.constData());
        size = joined.size();
        state->remainingChars = 0;
    }
    int i = 0;
    // A stream loses its leading byte-order mark, as with Qt's UTF-8; a text decoded at once
    // (a file name) keeps every byte.
    if (state && !(state->flags & IgnoreHeader) && size > 0) {
        const int compared = qMin(size, 3);
        const bool markSoFar = std::memcmp(bytes, ByteOrderMark, compared) == 0;
        if (markSoFar && size >= 3)
            i = 3;
        if (!markSoFar || size >= 3)
            state->flags |= IgnoreHeader;
    }
    QString out;
    out.reserve(size - i);
    while (i < size) {
        int ascii = i;
        while (ascii < size && bytes[ascii] < 0x80)
            ++ascii;
        if (ascii > i) {
            out.append(QLatin1String(reinterpret_cast<const char*>(bytes + i), ascii - i));
            i = ascii;
            continue;
        }
        const int valid = sequenceAt(bytes + i, size - i);
        if (valid > 0) {
            appendDecoded(out, bytes + i, valid);
            i += valid;
        } else if (valid < 0 && state) {
            // Cut short at the end of this piece: decoded with the next one.
            state->remainingChars = size - i;
            for (int k = 0; k < state->remainingChars; ++k)
                state->state_data[k] = bytes[i + k];
            break;
        } else {
            out += QChar(ushort(EscapeBase + bytes[i]));
            ++i;
        }
    }
    return out;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar* in, int length, ConverterState* state) const
{
    QByteArray out;
    out.reserve(length + length / 2);
    if (state && !(state->flags & IgnoreHeader)) {
        out += ByteOrderMark;
        state->flags |= IgnoreHeader;
    }
    ushort high = 0;
    if (state && state->remainingChars > 0) {
        high = ushort(state->state_data[0]);
        state->remainingChars = 0;
    }
    for (int i = 0; i < length; ++i) {
        const ushort unit = in[i].unicode();
        if (high) {
            const ushort pending = std::exchange(high, ushort(0));
            if (QChar::isLowSurrogate(unit)) {
                appendEncoded(out, QChar::surrogateToUcs4(pending, unit));
                continue;
            }
            appendUnpaired(out, state);
        }
        if (unit < 0x80)
            out += char(unit);
        else if (QChar::isHighSurrogate(unit))
            high = unit;
        else if (isEscape(unit))
            out += char(unit - EscapeBase);
        else if (QChar::isLowSurrogate(unit))
            appendUnpaired(out, state);
        else
            appendEncoded(out, unit);
    }
    if (high) {
        if (state) {
            state->remainingChars = 1;
            state->state_data[0] = high;
        } else {
            appendUnpaired(out, state);
        }
    }
    return out;
}
