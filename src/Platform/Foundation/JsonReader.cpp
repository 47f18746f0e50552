#include "Platform/Foundation/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace pf {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One pass over the bytes by the grammar of RFC 8259. Nothing is built.
class SyntaxCheck
{
public:
    explicit SyntaxCheck(const QByteArray &text)
        : m_begin(text.constData()), m_at(m_begin), m_end(m_begin + text.size())
    {
    }

    QString error(JsonReader::Top top)
    {
        skipSpace();
        if (top == JsonReader::Top::Container && m_at != m_end && peek() != '{' && peek() != '[') {
            fail("not an object or an array");
        } else if (value(0)) {
            skipSpace();
            if (m_at != m_end)
                fail("text after the value");
        }
        if (!m_reason)
            return {};
        return QStringLiteral("JSON text refused at byte %1: %2").arg(m_at - m_begin).arg(QLatin1String(m_reason));
    }

private:
    bool fail(const char *reason)
    {
        m_reason = reason;
        return false;
    }

    char peek() const { return m_at != m_end ? *m_at : '\0'; }

    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool value(int depth)
    {
        switch (peek()) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool object(int depth)
    {
        if (depth > JsonReader::MaxDepth)
            return fail("nested too deeply");
        ++m_at;
        skipSpace();
        if (take('}'))
            return true;
        do {
            skipSpace();
            if (peek() != '"')
                return fail("expected a member name");
            if (!string())
                return false;
            skipSpace();
            if (!take(':'))
                return fail("expected ':'");
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
        } while (take(','));
        return take('}') || fail("expected ',' or '}'");
    }

    bool array(int depth)
    {
        if (depth > JsonReader::MaxDepth)
            return fail("nested too deeply");
        ++m_at;
        skipSpace();
        if (take(']'))
            return true;
        do {
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
        } while (take(','));
        return take(']') || fail("expected ',' or ']'");
    }

    bool literal(const char *word)
    {
        for (const char *c = word; *c; ++c) {
            if (!take(*c))
                return fail("not a value");
        }
        return true;
    }

    bool digits()
    {
        if (!isDigit(peek()))
            return false;
        while (isDigit(peek()))
            ++m_at;
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number()
    {
        take('-');
        if (!take('0') && !digits())
            return fail(m_at == m_end ? "unexpected end" : "not a value");
        if (take('.') && !digits())
            return fail("a fraction needs digits");
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return fail("an exponent needs digits");
        }
        return true;
    }

    // Anything from U+0020 on stands for itself; Qt's parser holds the bytes to UTF-8.
    static bool isPlain(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u != '"' && u != '\\';
    }

    bool string()
    {
        ++m_at;
        for (;;) {
            while (m_at != m_end && isPlain(*m_at))
                ++m_at;
            if (m_at == m_end)
                return fail("unterminated string");
            if (*m_at == '"') {
                ++m_at;
                return true;
            }
            if (*m_at != '\\')
                return fail("a control character in a string");
            if (!escape())
                return false;
        }
    }

    bool escape()
    {
        ++m_at;
        switch (peek()) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++m_at;
            return true;
        case 'u':
            ++m_at;
            for (int i = 0; i < 4; ++i) {
                if (!isHexDigit(peek()))
                    return fail("\\u needs four hex digits");
                ++m_at;
            }
            return true;
        default:
            return fail("unknown escape");
        }
    }

    const char *const m_begin;
    const char *m_at;
    const char *const m_end;
    const char *m_reason = nullptr;
};

// simdjson holds text to the same grammar (and to UTF-8) many times faster than the check above,
// which then only runs on text simdjson refuses, to give its reason. Its nesting limit is ours.
// Its parser keeps buffers of about ten times the text, on every thread that reads: texts larger
// than a feed page are left to the check above, which allocates nothing.
bool fitsFastCheck(const QByteArray &text)
{
    return text.size() <= 256 * 1024;
}

simdjson::dom::parser *fastParser()
{
    thread_local simdjson::dom::parser parser;
    thread_local const bool limited = parser.allocate(simdjson::SIMDJSON_PADDING, JsonReader::MaxDepth) == simdjson::SUCCESS;
    return limited ? &parser : nullptr;
}

bool hasFittingTop(simdjson::dom::element root, JsonReader::Top top)
{
    return top == JsonReader::Top::AnyValue || root.is_object() || root.is_array();
}

bool isWellFormed(const QByteArray &text, JsonReader::Top top)
{
    simdjson::dom::parser *parser = fastParser();
    simdjson::dom::element root;
    if (!parser || parser->parse(text.constData(), std::size_t(text.size())).get(root) != simdjson::SUCCESS)
        return false;
    return hasFittingTop(root, top);
}

// Qt refuses a number whose text is not zero but whose value rounds to it, where simdjson reads
// 0; a document with a zero written as a fraction or with an exponent is left to Qt's verdict.
// Read off the document's tape (simdjson's documented layout: a word per value, its kind in the
// top byte, a 64-bit number's bits in the next word), in one pass rather than a walk of the tree.
bool holdsFractionalZero(const simdjson::dom::document &document)
{
    constexpr std::uint64_t payloadMask = (std::uint64_t(1) << 56) - 1;
    const std::uint64_t *tape = document.tape.get();
    const std::size_t end = std::size_t(tape[0] & payloadMask);
    for (std::size_t at = 1; at < end; ++at) {
        switch (char(tape[at] >> 56)) {
        case 'd': {
            double value = 0;
            std::memcpy(&value, &tape[++at], sizeof value);
            if (value == 0.0)
                return true;
            break;
        }
        case 'l':
        case 'u':
            ++at;
            break;
        default:
            break;
        }
    }
    return false;
}

// A document holds about ten times its text, most of it a tape sized by the text's length; made
// anew for every reply, its pages would be mapped and faulted in each time. Documents let go come
// back here, a few at most, and the next text is parsed into one of them.
class DocumentShelf
{
public:
    std::unique_ptr<simdjson::dom::document> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_documents.empty())
            return std::make_unique<simdjson::dom::document>();
        auto document = std::move(m_documents.back());
        m_documents.pop_back();
        return document;
    }

    void giveBack(std::unique_ptr<simdjson::dom::document> document)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_documents.size() < kKept)
            m_documents.push_back(std::move(document));
    }

    // Shared as read-only; back on the shelf when its last holder lets go, on whichever thread.
    std::shared_ptr<const simdjson::dom::document> shared(std::unique_ptr<simdjson::dom::document> document)
    {
        return std::shared_ptr<const simdjson::dom::document>(document.release(), [this](const simdjson::dom::document *held) {
            giveBack(std::unique_ptr<simdjson::dom::document>(const_cast<simdjson::dom::document *>(held)));
        });
    }

    static DocumentShelf &instance()
    {
        // Never destroyed: a document may be let go by a thread still running at exit.
        static DocumentShelf *const shelf = new DocumentShelf;
        return *shelf;
    }

private:
    static constexpr std::size_t kKept = 2;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<simdjson::dom::document>> m_documents;
};

// The document of a text simdjson holds exactly as Qt would read it; null for any other.
std::shared_ptr<const simdjson::dom::document> fastDocument(const QByteArray &text, JsonReader::Top top)
{
    simdjson::dom::parser *parser = fastParser();
    if (!parser || !fitsFastCheck(text))
        return nullptr;
    DocumentShelf &shelf = DocumentShelf::instance();
    auto document = shelf.take();
    simdjson::dom::element root;
    const bool held = parser->parse_into_document(*document, text.constData(), std::size_t(text.size())).get(root) == simdjson::SUCCESS
                      && hasFittingTop(root, top) && !holdsFractionalZero(*document);
    if (!held) {
        shelf.giveBack(std::move(document));
        return nullptr;
    }
    return shelf.shared(std::move(document));
}

} // namespace

std::optional<QJsonValue> JsonReader::read(const QByteArray &text, Top top, QString *error)
{
    QString problem = fitsFastCheck(text) && isWellFormed(text, top) ? QString() : SyntaxCheck(text).error(top);
    if (problem.isEmpty()) {
        // QJsonDocument builds only objects and arrays; a bare value is the one element of an
        // array around it.
        const bool wrapped = top == Top::AnyValue;
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(wrapped ? '[' + text + ']' : text, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            problem = parseError.errorString();
        else if (wrapped)
            return document.array().first();
        else
            return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    if (error)
        *error = problem;
    return std::nullopt;
}

std::optional<QJsonObject> JsonReader::readObject(const QByteArray &text, QString *error)
{
    const std::optional<QJsonValue> value = read(text, Top::Container, error);
    if (!value)
        return std::nullopt;
    if (!value->isObject()) {
        if (error)
            *error = QStringLiteral("not an object");
        return std::nullopt;
    }
    return value->toObject();
}

std::optional<JsonDom> JsonReader::readDom(const QByteArray &text, Top top, QString *error)
{
    if (auto document = fastDocument(text, top))
        return JsonDom(std::move(document));
    const std::optional<QJsonValue> value = read(text, top, error);
    if (!value)
        return std::nullopt;
    return JsonDom(*value);
}

} // namespace pf
