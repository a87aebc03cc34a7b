#include "core/ex.h"

#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/runtime/random.h"
#include "platform/text/conversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Error;
using platform::runtime::Random;
using platform::text::Conversions;

namespace {

// Deeper nesting is refused, which keeps the recursion of the evaluation within a small,
// fixed amount of stack whatever the text.
constexpr int MaxNesting = 500;

enum OwnError { ParenthesesMismatch = 1, InvalidExpression = 2, UnknownFunction = 3 };

[[noreturn]] void fail(OwnError number, const QString& message) {
    throw Error(number, message, QStringLiteral("ExpressionClass"));
}

[[noreturn]] void failInvalid() {
    fail(InvalidExpression, QStringLiteral("Expression is invalid"));
}

[[noreturn]] void failUnknown(QStringView name) {
    fail(UnknownFunction,
         QStringLiteral("Unknown function %1 detected").arg(name.toString().toUpper()));
}

double checked(double value) {
    if (!std::isfinite(value))
        Error::raise(Error::Overflow);
    return value;
}

// The operator's level: 0 for + and -, 1 for * / \, 2 for ^, -1 for any other character.
int tier(QChar c) {
    switch (c.unicode()) {
    case u'+': case u'-': return 0;
    case u'*': case u'/': case u'\\': return 1;
    case u'^': return 2;
    default: return -1;
    }
}

double operate(double left, QChar op, double right) {
    switch (op.unicode()) {
    case u'+': return checked(left + right);
    case u'-': return checked(left - right);
    case u'*': return checked(left * right);
    case u'/':
        if (right == 0)
            Error::raise(Error::DivisionByZero);
        return checked(left / right);
    case u'\\': {
        const qint64 dividend = Conversions::toLong(left);
        const qint64 divisor = Conversions::toLong(right);
        if (divisor == 0)
            Error::raise(Error::DivisionByZero);
        // The quotient of the smallest whole number by -1 does not fit: Error 6.
        return Conversions::toLong(static_cast<double>(dividend / divisor));
    }
    default:
        if (left < 0 && right != std::trunc(right))
            Error::raise(Error::InvalidArgument);
        return checked(std::pow(left, right));
    }
}

double variable(double position) {
    const qint64 k = Conversions::toLong(position);
    const std::vector<double>& values = state().VarValues;
    if (k < 0 || k >= static_cast<qint64>(values.size()))
        Error::raise(Error::IndexOutOfRange);
    return values[static_cast<std::size_t>(k)];
}

template <int places>
double roundTo(double x) {
    return Conversions::round(x, places);
}

struct Function {
    QStringView name;
    double (*apply)(double);
};

const Function functions[] = {
    {u"abs", [](double x) { return std::fabs(x); }},
    {u"atn", [](double x) { return std::atan(x); }},
    {u"cos", [](double x) { return std::cos(x); }},
    {u"sin", [](double x) { return std::sin(x); }},
    {u"tan", [](double x) { return std::tan(x); }},
    {u"exp", [](double x) { return std::exp(x); }},
    {u"log",
     [](double x) {
         if (x <= 0)
             Error::raise(Error::InvalidArgument);
         return std::log(x);
     }},
    {u"sgn", [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }},
    {u"sqr",
     [](double x) {
         if (x < 0)
             Error::raise(Error::InvalidArgument);
         return std::sqrt(x);
     }},
    {u"int", [](double x) { return std::floor(x); }},
    {u"get", variable},
    {u"rn0", roundTo<0>},
    {u"rn1", roundTo<1>},
    {u"rn2", roundTo<2>},
    {u"rn3", roundTo<3>},
    {u"rn4", roundTo<4>},
    {u"rn5", roundTo<5>},
    {u"rn6", roundTo<6>},
    {u"rnd",
     [](double x) {
         Random::randomize();
         return Random::next() * x;
     }},
};

}  // namespace

double EX::Value(const QString& E) const {
    QString text = E;
    text.remove(u' ');
    text = text.toLower();
    text.replace(QStringLiteral(")("), QStringLiteral(")*("));

    int depth = 0;
    int deepest = 0;
    for (const QChar c : std::as_const(text)) {
        if (c == u'(')
            deepest = std::max(deepest, ++depth);
        else if (c == u')' && --depth < 0)
            break;
    }
    if (depth != 0)
        fail(ParenthesesMismatch, QStringLiteral("Parentheses do not match"));
    if (deepest > MaxNesting)
        failInvalid();
    return Evaluate(text);
}

double EX::Evaluate(QStringView s) const {
    // The right part of a split and the rest after a sign are taken by this loop, not by
    // recursion, so that long chains need no stack; their operations wait here and are
    // applied innermost first. Only left parts and function arguments recurse.
    struct Pending {
        double left;
        QChar op;
    };
    std::vector<Pending> pending;
    int lowestTier = 0;
    double value = 0;
    while (!s.isEmpty()) {
        if (StripParens(s))
            lowestTier = 0;
        const qsizetype at = FindSplit(s, lowestTier);
        if (at < 0) {
            value = Operand(s);
            break;
        }
        const QChar op = s[at];
        // The split is at the first operator of the lowest tier present, so what follows it
        // holds no operator of a lower tier at depth 0.
        lowestTier = tier(op);
        if (at == 0) {
            if (lowestTier != 0)
                failInvalid();
            pending.push_back({op == u'-' ? -1.0 : 1.0, u'*'});
        } else {
            pending.push_back({Evaluate(s.first(at)), op});
        }
        s = s.sliced(at + 1);
    }
    for (auto step = pending.crbegin(); step != pending.crend(); ++step)
        value = operate(step->left, step->op, value);
    return value;
}

double EX::Operand(QStringView s) const {
    const qsizetype open = s.indexOf(u'(');
    if (open < 0)
        return ParseNumber(s);
    const QStringView name = s.first(open);
    const auto function = std::find_if(std::begin(functions), std::end(functions),
                                       [&](const Function& f) { return f.name == name; });
    if (function == std::end(functions))
        failUnknown(name);
    // The argument runs from that "(" to the character before the last one.
    const QStringView argument = s.sliced(open + 1, std::max<qsizetype>(s.size() - open - 2, 0));
    return checked(function->apply(Evaluate(argument)));
}

bool EX::StripParens(QStringView& s) {
    bool stripped = false;
    while (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        int depth = 0;
        qsizetype close = 0;
        while (close < s.size()) {
            if (s[close] == u'(')
                ++depth;
            else if (s[close] == u')' && --depth == 0)
                break;
            ++close;
        }
        if (close != s.size() - 1)
            break;
        s = s.sliced(1, s.size() - 2);
        stripped = true;
    }
    return stripped;
}

qsizetype EX::FindSplit(QStringView s, int lowestTier) {
    // The first + or - wins; failing that the first of * / \; failing that the first ^.
    qsizetype first[3] = {-1, -1, -1};
    int depth = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (const int t = tier(c); depth == 0 && t >= 0) {
            if (t <= lowestTier)
                return i;
            if (first[t] < 0)
                first[t] = i;
        }
    }
    return first[1] >= 0 ? first[1] : first[2];
}

double EX::ParseNumber(QStringView s) {
    for (const QChar c : s) {
        if (c != u'.' && (c < u'0' || c > u'9'))
            failInvalid();
    }
    return Conversions::leadingNumber(s.toString());
}
