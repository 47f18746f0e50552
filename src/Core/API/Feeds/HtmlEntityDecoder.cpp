#include "Core/API/Feeds/HtmlEntityDecoder.h"

#include <QHash>
#include <QStringView>

#include <optional>

namespace {

// Named references cut at 10 characters; HTML 4's longest is 8.
constexpr qsizetype longestReference = 10;

const QHash<QString, char32_t> &namedEntities()
{
    static const QHash<QString, char32_t> entities = {
        {QStringLiteral("amp"), U'&'},      {QStringLiteral("lt"), U'<'},       {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},     {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("iexcl"), 0xA1},    {QStringLiteral("cent"), 0xA2},     {QStringLiteral("pound"), 0xA3},
        {QStringLiteral("curren"), 0xA4},   {QStringLiteral("yen"), 0xA5},      {QStringLiteral("brvbar"), 0xA6},
        {QStringLiteral("sect"), 0xA7},     {QStringLiteral("uml"), 0xA8},      {QStringLiteral("copy"), 0xA9},
        {QStringLiteral("ordf"), 0xAA},     {QStringLiteral("laquo"), 0xAB},    {QStringLiteral("not"), 0xAC},
        {QStringLiteral("shy"), 0xAD},      {QStringLiteral("reg"), 0xAE},      {QStringLiteral("macr"), 0xAF},
        {QStringLiteral("deg"), 0xB0},      {QStringLiteral("plusmn"), 0xB1},   {QStringLiteral("sup2"), 0xB2},
        {QStringLiteral("sup3"), 0xB3},     {QStringLiteral("acute"), 0xB4},    {QStringLiteral("micro"), 0xB5},
        {QStringLiteral("para"), 0xB6},     {QStringLiteral("middot"), 0xB7},   {QStringLiteral("cedil"), 0xB8},
        {QStringLiteral("sup1"), 0xB9},     {QStringLiteral("ordm"), 0xBA},     {QStringLiteral("raquo"), 0xBB},
        {QStringLiteral("frac14"), 0xBC},   {QStringLiteral("frac12"), 0xBD},   {QStringLiteral("frac34"), 0xBE},
        {QStringLiteral("iquest"), 0xBF},   {QStringLiteral("times"), 0xD7},    {QStringLiteral("divide"), 0xF7},
        {QStringLiteral("ensp"), 0x2002},   {QStringLiteral("emsp"), 0x2003},   {QStringLiteral("thinsp"), 0x2009},
        {QStringLiteral("zwnj"), 0x200C},   {QStringLiteral("zwj"), 0x200D},    {QStringLiteral("ndash"), 0x2013},
        {QStringLiteral("mdash"), 0x2014},  {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("sbquo"), 0x201A},  {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("bdquo"), 0x201E},  {QStringLiteral("dagger"), 0x2020}, {QStringLiteral("Dagger"), 0x2021},
        {QStringLiteral("bull"), 0x2022},   {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("permil"), 0x2030},
        {QStringLiteral("prime"), 0x2032},  {QStringLiteral("Prime"), 0x2033},  {QStringLiteral("lsaquo"), 0x2039},
        {QStringLiteral("rsaquo"), 0x203A}, {QStringLiteral("euro"), 0x20AC},   {QStringLiteral("trade"), 0x2122},
        {QStringLiteral("larr"), 0x2190},   {QStringLiteral("uarr"), 0x2191},   {QStringLiteral("rarr"), 0x2192},
        {QStringLiteral("darr"), 0x2193},   {QStringLiteral("harr"), 0x2194},   {QStringLiteral("minus"), 0x2212},
        {QStringLiteral("le"), 0x2264},     {QStringLiteral("ge"), 0x2265},     {QStringLiteral("ne"), 0x2260},
        {QStringLiteral("infin"), 0x221E},  {QStringLiteral("loz"), 0x25CA},    {QStringLiteral("spades"), 0x2660},
        {QStringLiteral("clubs"), 0x2663},  {QStringLiteral("hearts"), 0x2665}, {QStringLiteral("diams"), 0x2666},
    };
    return entities;
}

bool isCharacter(char32_t code)
{
    return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

// The character of the reference between '&' and ';', if it names one.
std::optional<char32_t> characterOf(QStringView reference)
{
    if (reference.startsWith(QLatin1Char('#'))) {
        const bool hex
            = reference.size() > 1 && (reference.at(1) == QLatin1Char('x') || reference.at(1) == QLatin1Char('X'));
        bool ok = false;
        const uint code = reference.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (ok && isCharacter(code))
            return code;
        return std::nullopt;
    }
    const auto found = namedEntities().constFind(reference.toString());
    if (found == namedEntities().constEnd())
        return std::nullopt;
    return found.value();
}

} // namespace

QString HtmlEntityDecoder::unescape(const QString &text)
{
    QString result;
    result.reserve(text.size());
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype ampersand = text.indexOf(QLatin1Char('&'), position);
        if (ampersand < 0)
            break;
        result.append(QStringView(text).mid(position, ampersand - position));
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), ampersand + 1);
        const auto character = semicolon > ampersand + 1 && semicolon - ampersand - 1 <= longestReference
            ? characterOf(QStringView(text).mid(ampersand + 1, semicolon - ampersand - 1))
            : std::nullopt;
        if (character) {
            result.append(QString::fromUcs4(&*character, 1));
            position = semicolon + 1;
        } else {
            result.append(QLatin1Char('&'));
            position = ampersand + 1;
        }
    }
    result.append(QStringView(text).mid(position));
    return result;
}
