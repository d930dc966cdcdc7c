/*
 * Checks Brazilian registration numbers by recomputing their check digits. CPF, PIS and CNPJ have
 * fixed weights in their own functions; state registrations go through a table of rules, where
 * ValidaInscricaoEstadual tries the rows for the state and length until one holds. A number that
 * fails gives false, but in several of the checks a character that is not a digit throws
 * ConversionError, so callers must expect both. Nothing changes between calls.
 */
#include "platform/Documents.h"

#include "platform/AsciiDigits.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <array>

namespace {

// The caller must pass an index inside the text and a character that is a digit; neither is tested
// here.
int digitAt(const QString &digits, qsizetype index)
{
    return digits.at(index).unicode() - u'0';
}

// The digit at index, or ConversionError naming what was being read.
int requireDigit(const QString &text, qsizetype index, const QString &what)
{
    const QChar c = text.at(index);
    if (!platform::ascii::isDigit(c))
        throw ConversionError(QStringLiteral("\"%1\" não é um %2 válido").arg(text, what));
    return c.unicode() - u'0';
}

// The PIS/PASEP/NIT check digit of the first ten characters, all digits:
// weights 2..9, 2, 3 from the 10th leftwards; a remainder of 0 or 1 gives 0.
int pisCheckDigit(QStringView digits)
{
    static constexpr std::array<int, 10> weights = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += (digits.at(i).unicode() - u'0') * weights[i];
    // 1200000000 sums to 1 * 3 + 2 * 2 = 7, which gives 11 - 7 = 4; a remainder of 0 or 1 would
    // give 11 or 10, which is not one digit.
    const int remainder = sum % 11;
    return remainder > 1 ? 11 - remainder : 0;
}

} // namespace

bool ValidaCpf(const QString &text)
{
    // Eleven characters holding eleven digits: a separator among them leaves
    // fewer digits, so every character is a digit.
    if (text.size() != 11)
        return false;
    std::array<int, 11> d{};
    bool iguais = true;
    for (qsizetype i = 0; i < 11; ++i) {
        const QChar c = text.at(i);
        if (!platform::ascii::isDigit(c))
            return false;
        d[std::size_t(i)] = c.unicode() - u'0';
        iguais = iguais && d[std::size_t(i)] == d[0];
    }
    // The numbers of one repeated digit and 12345678909 have right check
    // digits but are refused.
    if (iguais || text == QLatin1String("12345678909"))
        return false;

    // With weights rising from 1 the remainder itself is the digit; 10 is not one digit and
    // becomes 0.
    const auto checkDigit = [](int sum) { return sum % 11 == 10 ? 0 : sum % 11; };
    int sum = 0;
    // For 111444777 the sum is 234, remainder 3, so the first check digit is 3; the second sum is
    // 225, remainder 5, and 11144477735 is accepted.
    for (int k = 1; k <= 9; ++k)
        sum += d[std::size_t(k - 1)] * k;
    const int first = checkDigit(sum);

    // The second sum drops the first digit, moves the others down one weight and gives the
    // computed check digit, not the typed one, weight 9.
    sum = 9 * first;
    for (int k = 1; k <= 8; ++k)
        sum += d[std::size_t(k)] * k;
    const int second = checkDigit(sum);
    return d[9] == first && d[10] == second;
}

bool ValidaPisNitSim(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Fewer than eleven characters, or one that is not a digit, throws here; only empty text and a
    // wrong number give false.
    const QStringView number = QStringView(text).left(11);
    if (number.size() < 11 || !platform::ascii::allDigits(number))
        throw ConversionError(QStringLiteral("\"%1\" não é um PIS/PASEP válido").arg(text));

    // Eleven zeros have a right check digit (sum 0 gives 0), so they are refused by comparison.
    return pisCheckDigit(number) == number.at(10).unicode() - u'0' && text != u"00000000000";
}

namespace {

// One check digit of a state registration rule. Positions and weights refer
// to the digits right-aligned in 14 places. Operations, with S the weighted
// sum: 'E' r = mod - S % mod; 'D' r = S % mod; '0' r = 10 * S % mod;
// '1' r = mod - (S + 4g + 5) % mod; '2' as 'E' with each product above 9
// reduced by 9. Prefix: a digit, 'A' (0-5 or 8), 'B' (6, 7 or 9), '*' any.
struct CheckDigit {
    int position = 0; // 0: the rule has no such digit
    // The checked digit's own place has weight 0, so it does not enter its own sum. Zeros
    // elsewhere leave digits out: the 11-digit TO rule skips the third and fourth.
    std::array<int, 14> weights{};
    char operation = ' ';
    int modulus = 0;
    // Tested against the registration's first digit for x and its second for y: '0' and '1' in the
    // 13-digit AC rule require it to begin with 01.
    char prefix = '*';
};

// Rows with the same state and length are alternatives, and one that holds is enough. The two GO
// rows differ only in g, so where the calculation gives 11 either 1 or 0 is accepted.
struct InscricaoRule {
    const char *state; // A1, AP and A2 split AP by the registration's value
    int digits;
    CheckDigit x;
    CheckDigit y;
    // The digit expected when the calculation gives 11; operation '1' also adds four times it to
    // the sum.
    int g;
};

// clang-format off
const InscricaoRule inscricaoRules[] = {
    {"AC",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '0'}, {}, 0},
    {"AC", 13, {13, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, '0'}, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, 0},
    {"AL",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '0', 11, '2'}, {}, 0},
    {"A1",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '1', 11, '0'}, {}, 0},
    {"AP",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '1', 11, '0'}, {}, 1},
    {"A2",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '0'}, {}, 0},
    {"AM",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '0'}, {}, 0},
    {"BA",  8, {14, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 10, 'A'}, {13, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2}, 'E', 10, '*'}, 0},
    {"BA",  8, {14, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 'B'}, {13, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2}, 'E', 11, '*'}, 0},
    {"CE",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '0'}, {}, 0},
    {"DF", 13, {13, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, '0'}, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '7'}, 0},
    {"ES",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '0'}, {}, 0},
    {"GO",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 1},
    {"GO",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 0},
    {"MA",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 0},
    {"MT", 11, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"MS",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '2'}, {}, 0},
    {"MG", 13, {13, { 0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0}, '2', 10, '*'}, {14, { 0, 3, 2,11,10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, 0},
    {"PA",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 0},
    {"PB",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 0},
    {"PR", 10, {13, { 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, '*'}, {14, { 8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, 0},
    {"PE", 14, {14, { 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 1},
    {"PI",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '1'}, {}, 0},
    {"RJ",  8, {14, { 8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"RN",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '0', 11, '2'}, {}, 0},
    {"RS", 10, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"RO",  9, {14, { 0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 1},
    {"RO", 14, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 1},
    {"RR",  9, {14, { 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, 'D',  9, '2'}, {}, 0},
    {"SC",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"SP", 12, {11, { 0, 0, 1, 3, 4, 5, 6, 7, 8,10, 0, 0, 0, 0}, 'D', 11, '*'}, {14, { 0, 0, 3, 2,10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'D', 11, '*'}, 0},
    {"SP", 12, {11, { 0, 0, 1, 3, 4, 5, 6, 7, 8,10, 0, 0, 0, 0}, 'D', 11, '*'}, {}, 0},
    {"SE",  9, {14, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"TO", 11, {14, { 0, 0, 0, 9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '2'}, {}, 0},
    {"TO",  9, {14, { 0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, {}, 0},
    {"PE",  9, {13, { 0, 0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, '*'}, {14, { 0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, '*'}, 0},
    {"RN", 10, {14, { 0, 0, 0, 0,10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, '0', 11, '2'}, {}, 0},
};
// clang-format on

bool prefixMatches(char prefix, int digit)
{
    switch (prefix) {
    case '*':
        return true;
    case 'A':
        return digit <= 5 || digit == 8;
    case 'B':
        return digit == 6 || digit == 7 || digit == 9;
    default:
        return digit == prefix - '0';
    }
}

int expectedDigit(const CheckDigit &check, const QString &padded, int g)
{
    int sum = 0;
    for (int p = 0; p < 14; ++p) {
        int product = digitAt(padded, p) * check.weights[p];
        // Subtracting 9 adds the two digits of the product: 7 * 2 = 14 becomes 5, as 1 + 4.
        if (check.operation == '2' && product > 9)
            product -= 9;
        sum += product;
    }
    const int mod = check.modulus;
    int r = 0;
    switch (check.operation) {
    case 'D':
        r = sum % mod;
        break;
    case '0':
        r = 10 * sum % mod;
        break;
    case '1':
        // 030123459 under A1: the weighted sum is 74, 79 % 11 is 2, and 11 - 2 gives the final 9.
        r = mod - (sum + 4 * g + 5) % mod;
        break;
    default: // 'E' and '2'
        // Runs from 1 to mod, so it can be 10 or, with modulus 11, also 11; neither is one digit
        // and both are replaced below.
        r = mod - sum % mod;
        break;
    }
    if (r == 10)
        return 0;
    if (r == 11)
        return g;
    return r;
}

// prefixDigit is the registration's first (X) or second (Y) own digit.
bool checkDigitHolds(const CheckDigit &check, int prefixDigit, const QString &padded, int g,
                     bool skipPrefixRules)
{
    if (!skipPrefixRules && !prefixMatches(check.prefix, prefixDigit))
        return false;
    return digitAt(padded, check.position - 1) == expectedDigit(check, padded, g);
}

// AP registrations follow one of three rules by their value.
QString apRuleState(const QString &registration)
{
    // Tested first because toULongLong fails alike for letters and for a number too large: letters
    // throw, while a number too large counts as above the upper limit.
    if (!platform::ascii::allDigits(registration))
        throw ConversionError(
            QStringLiteral("\"%1\" não é uma inscrição estadual numérica").arg(registration));
    bool fits = false;
    const qulonglong value = registration.toULongLong(&fits);
    // 30123459 takes A1, 30180000 takes AP and 30190230 takes A2.
    if (fits && value <= 30170009)
        return QStringLiteral("A1");
    if (!fits || value >= 30190230)
        return QStringLiteral("A2");
    return QStringLiteral("AP");
}

} // namespace

bool ValidaInscricaoEstadual(const QString &registration, const QString &state, bool skipPrefixRules)
{
    const QString reg = AparaBrancos(registration.toUpper());
    // These two words are accepted whatever the state, which is not looked at until after this.
    if (reg == u"ISENTO" || reg == u"EM ANDAMENTO")
        return true;
    if (state == u"EX")
        return reg.isEmpty() || reg == u"00000000000000";
    if (reg.isEmpty())
        return false;

    // For AP the whole text must be digits, or this throws; for the other states SoNumeros picks
    // what is checked from the first 30 characters.
    const QString ruleState = state == u"AP" ? apRuleState(reg) : state;
    const QString digits = SoNumeros(reg.left(30));
    // Right-aligned, the last digit falls on place 14 whatever the length, so one weight layout
    // serves registrations of 8 to 14 digits.
    const QString padded = digits.rightJustified(14, u'0');
    for (const InscricaoRule &rule : inscricaoRules) {
        // The length test also guards the digitAt calls on digits below, which need a first and a
        // second digit.
        if (ruleState != QLatin1StringView(rule.state) || digits.size() != rule.digits)
            continue;
        if (!checkDigitHolds(rule.x, digitAt(digits, 0), padded, rule.g, skipPrefixRules))
            continue;
        if (rule.y.position != 0
            && !checkDigitHolds(rule.y, digitAt(digits, 1), padded, rule.g, skipPrefixRules))
            continue;
        return true;
    }
    return false;
}

int ValidaUf(const QString &text)
{
    static const QString states = QStringLiteral(
        "AC,AM,RO,RR,AP,PA,TO,MA,PI,CE,RN,PB,PE,SE,AL,BA,ES,RJ,MG,SP,GO,MS,MT,DF,RS,PR,SC,EX");
    if (text.isEmpty())
        return 0;
    // A position in the list, not a running number: AC gives 1, AM gives 4, so reordering the list
    // changes the results. A text not found gives -1 + 1 = 0, like empty text.
    return int(states.indexOf(text)) + 1;
}

bool ValidaPisNit(const QString &text)
{
    // A blank or a wrong length is plain false; past this test a character that is not a digit
    // throws.
    if (text.isEmpty() || text.contains(u' ') || AparaBrancos(text).size() != 11)
        return false;

    const QString what = QStringLiteral("PIS/PASEP");
    for (int i = 0; i < 11; ++i)
        requireDigit(text, i, what);
    return pisCheckDigit(text) == text.at(10).unicode() - u'0';
}

bool cgc(const QString &text)
{
    if (text.size() != 14)
        return false;

    const auto checkDigit = [](int sum) {
        // 11222333000181: the first sum is 102, remainder 3, digit 8; the second is 120, remainder
        // 10, digit 1.
        const int digit = 11 - sum % 11;
        return digit >= 10 ? 0 : digit;
    };
    static constexpr std::array<int, 13> weights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString what = QStringLiteral("CNPJ");

    std::array<int, 13> digits{};
    // The first twelve characters must be digits or this throws; the last two are only compared as
    // characters, so a letter there gives false.
    for (int i = 0; i < 12; ++i)
        digits[i] = requireDigit(text, i, what);

    // The first check digit uses the weights from 5 on, the second all of them.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits[i] * weights[i + 1];
    const int first = checkDigit(sum);
    digits[12] = first;

    sum = 0;
    for (int i = 0; i < 13; ++i)
        sum += digits[i] * weights[i];
    const int second = checkDigit(sum);

    if (text.at(12) != QChar(u'0' + first) || text.at(13) != QChar(u'0' + second))
        return false;

    // Fourteen zeros have right check digits (sum 0 gives 11, taken as 0), so a number of one
    // repeated digit needs this test of its own.
    bool oneDigit = true;
    for (int i = 1; i < 12; ++i)
        oneDigit = oneDigit && digits[i] == digits[0];
    return !(oneDigit && first == digits[0] && second == digits[0]);
}
