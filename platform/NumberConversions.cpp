#include "platform/NumberConversions.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>
#if !defined(__cpp_lib_to_chars)
#include <locale.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace {

#if !defined(__cpp_lib_to_chars)
// GCC 10's library (Debian 11, where the self-contained Linux package is
// built) has no floating-point to_chars and from_chars. The C library's
// conversions, in the C locale whatever the user's is, give the same
// results: to_chars' general format is defined as printf's %.*g, and glibc's
// strtod rounds correctly, as from_chars does.
class CLocaleScope {
  public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

  private:
    static locale_t CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t previous_;
};
#endif

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

// The ASCII twin of a character that may take part in a number, or 0.
char NumberChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return static_cast<char>(u);
    if (u >= u'\uFF10' && u <= u'\uFF19') return static_cast<char>('0' + (u - u'\uFF10'));
    switch (u) {
        case u'.':
        case u'\uFF0E':
            return '.';
        case u'+':
        case u'\uFF0B':
            return '+';
        case u'-':
        case u'\uFF0D':
            return '-';
        case u'e':
        case u'E':
            return 'e';
        default:
            return 0;
    }
}

struct LeadingNumber {
    bool found = false;
    std::string ascii;  // sign, mantissa and exponent in plain ASCII
    qsizetype end = 0;  // index just after the number
};

// (Read through a QStringView: Qt 5's QString takes an int index, which a
// 64-bit qsizetype does not pick without a cast.)
LeadingNumber ScanLeadingNumber(const QString &string) {
    const QStringView text(string);
    LeadingNumber number;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < n ? NumberChar(text[k]) : char(0); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    while (i < n && IsBlank(text[i])) ++i;
    std::string s;
    if (at(i) == '+' || at(i) == '-') {
        if (at(i) == '-') s += '-';
        ++i;
    }
    int digits = 0;
    while (isDigit(at(i))) s += at(i++), ++digits;
    if (at(i) == '.') {
        s += '.';
        ++i;
        while (isDigit(at(i))) s += at(i++), ++digits;
    }
    if (digits == 0) return number;

    // An exponent counts only when at least one digit follows it.
    if (at(i) == 'e') {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (at(j) == '+' || at(j) == '-') exponent += at(j++);
        if (isDigit(at(j))) {
            while (isDigit(at(j))) exponent += at(j++);
            s += exponent;
            i = j;
        }
    }
    number.found = true;
    number.ascii = std::move(s);
    number.end = i;
    return number;
}

// from_chars leaves the value alone when it is out of range; tell an overflow
// from an underflow by the decimal exponent of the first significant digit.
double OutOfRangeValue(const std::string &ascii) {
    const bool negative = !ascii.empty() && ascii[0] == '-';
    const auto ePos = ascii.find('e');
    const std::string mantissa = ascii.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        // Saturate: only the sign of the sum matters for very long exponents.
        const std::string e = ascii.substr(ePos + 1);
        const bool eNegative = !e.empty() && e[0] == '-';
        for (char c : e)
            if (c >= '0' && c <= '9' && exponent < 1'000'000'000)
                exponent = exponent * 10 + (c - '0');
        if (eNegative) exponent = -exponent;
    }
    long long position = 0;  // power of ten of the first significant digit, before the exponent
    const auto point = mantissa.find('.');
    const std::string intPart = mantissa.substr(0, point);
    const auto firstNonZero = intPart.find_first_not_of("-0");
    if (firstNonZero != std::string::npos) {
        position = static_cast<long long>(intPart.size() - firstNonZero) - 1;
    } else if (point != std::string::npos) {
        const std::string frac = mantissa.substr(point + 1);
        position = -static_cast<long long>(frac.find_first_not_of('0')) - 1;
    }
    const double magnitude = exponent + position >= 0 ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
}

double ToDouble(const std::string &ascii) {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) return OutOfRangeValue(ascii);
    return value;
#else
    // (ascii is a plain decimal number: strtod reads it all, and no hex,
    // "inf" or "nan".) A subnormal result is a value, as for from_chars.
    const CLocaleScope inC;
    errno = 0;
    const double value = std::strtod(ascii.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return OutOfRangeValue(ascii);
    return value;
#endif
}

bool OnlyBlanksFrom(QStringView text, qsizetype i) {
    for (; i < text.size(); ++i)
        if (!IsBlank(text[i])) return false;
    return true;
}

}  // namespace

double ParseLeadingNumber(const QString &text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    return number.found ? ToDouble(number.ascii) : 0.0;
}

qsizetype LeadingNumberLength(const QString &text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    return number.found ? number.end : 0;
}

bool IsNumericText(const QString &text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    return number.found && OnlyBlanksFrom(text, number.end) &&
           std::isfinite(ToDouble(number.ascii));
}

bool IsFilledNumeric(const QString &text) {
    return !text.isEmpty() && IsNumericText(text);
}

QString PlainNumberText(double x) {
    if (!std::isfinite(x)) return {};
    if (x == 0) return QStringLiteral(" 0");
    // Near the top of the double range 15 digits would round up past it, to a
    // text that no longer reads as a number; 14 digits stay below.
    const int precision = std::fabs(x) >= 1.797693134862315e308 ? 14 : 15;
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
    QString digits = QString::fromLatin1(buffer, result.ptr - buffer);
#else
    const CLocaleScope inC;
    const int length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, x);
    QString digits = QString::fromLatin1(buffer, length);
#endif
    digits.replace(u'e', u'E');
    return x > 0 ? u' ' + digits : digits;
}

QString FixedDecimalText(double x, int decimals) {
    if (!std::isfinite(x)) return {};
    const QLocale locale;
    const QString zero = locale.toString(0.0, 'f', decimals);
    const QString text = locale.toString(x, 'f', decimals);
    // A tiny negative value would otherwise show as "-0.0".
    if (x < 0 && locale.toString(-x, 'f', decimals) == zero) return zero;
    return text;
}

double FloorNumber(double x) {
    return std::floor(x);
}
