/*
 * Reads XML text into a tree of elements by recursive descent, and gives access to the attributes
 * of such a tree. `parseXml` runs one `XmlParser`, whose methods share a view of the text still to
 * be read and the current line. Each method consumes what it recognises, so the order of the calls
 * is the grammar. Input that does not fit throws a `SourceError` with that line.
 */
#include "assets/art/xml.h"

#include <algorithm>
#include <cctype>

namespace vorthane::assets {
namespace {

class XmlParser {
public:
    // The parser holds only a view, so the document must outlive it. The strings in the finished
    // elements are copies.
    XmlParser(std::string_view document, const std::string& file) : rest_(document), where_{file, 1} {}

    Element parseDocument() {
        skipSpaceAndComments();
        Element root = parseElement();
        skipSpaceAndComments();
        if (!rest_.empty()) throw SourceError(where_, "there is more after the root element");
        return root;
    }

private:
    Element parseElement() {
        expect("<");
        Element element;
        // Taken right after the "<", so that later errors, such as a missing attribute, point to
        // the line where the tag opens.
        element.where = where_;
        element.tag = takeName();
        // A tag ends in one of two ways: "/>" leaves the element without content, while ">" hands
        // over to `parseContent`, which also reads the closing tag.
        for (skipSpace(); !accept("/>"); skipSpace()) {
            if (accept(">")) {
                parseContent(element);
                break;
            }
            parseAttribute(element);
        }
        return element;
    }

    void parseAttribute(Element& element) {
        const std::string name = takeName();
        expect("=\"");
        if (!element.attributes.emplace(name, takeUntil("\"")).second) {
            throw SourceError(where_, "the attribute '" + name + "' is repeated");
        }
        expect("\"");
    }

    void parseContent(Element& element) {
        // `takeUntil` stops before the "<", so each round sees a closing tag, a comment or a
        // child. From "a<b/>c" the text becomes "ac", with one child.
        for (element.text += takeUntil("<"); !accept("</"); element.text += takeUntil("<")) {
            if (!skipComment()) element.children.push_back(parseElement());
        }
        if (takeName() != element.tag) {
            throw SourceError(where_,
                              "<" + element.tag + "> of line " + std::to_string(element.where.line) + " is still open");
        }
        expect(">");
    }

    // Also skips "<?...?>", such as the XML declaration. A DOCTYPE matches neither form and ends
    // in "expected a name".
    bool skipComment() {
        const std::string_view end = accept("<!--") ? "-->" : accept("<?") ? "?>" : "";
        if (end.empty()) return false;
        takeUntil(end);
        expect(end);
        return true;
    }

    void skipSpaceAndComments() {
        for (skipSpace(); skipComment();) skipSpace();
    }

    // With only space left the search gives npos, which the minimum turns into the remaining
    // length.
    void skipSpace() { advance(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    std::string takeName() {
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == ':'; });
        if (end == rest_.begin()) throw SourceError(where_, "expected a name");
        return std::string(advance(end - rest_.begin()));
    }

    std::string_view takeUntil(std::string_view mark) {
        const std::size_t length = rest_.find(mark);
        if (length == std::string_view::npos) throw SourceError(where_, "the file ends too early");
        return advance(length);
    }

    bool accept(std::string_view mark) {
        if (!rest_.starts_with(mark)) return false;
        advance(mark.size());
        return true;
    }

    void expect(std::string_view mark) {
        if (!accept(mark)) throw SourceError(where_, "expected " + std::string(mark));
    }

    // Text is consumed only here, which keeps the line number right: newlines inside comments and
    // attribute values count too.
    std::string_view advance(std::size_t length) {
        const std::string_view passed = rest_.substr(0, length);
        where_.line += static_cast<int>(std::ranges::count(passed, '\n'));
        rest_.remove_prefix(length);
        return passed;
    }

    std::string_view rest_;
    Location where_;
};

void appendXml(const Element& element, std::string& out) {
    out.append("<").append(element.tag);
    for (const auto& [name, value] : element.attributes) out.append(" ").append(name + "=\"").append(value + '"');
    out.append(">");
    for (const Element& child : element.children) appendXml(child, out);
    out.append("</").append(element.tag).append(">");
}

}  // namespace

std::string Element::get(const std::string& name, const std::string& fallback) const {
    return has(name) ? attributes.at(name) : fallback;
}

const std::string& Element::require(const std::string& name) const {
    if (!has(name)) throw SourceError(where, "<" + tag + "> needs the attribute '" + name + "'");
    return attributes.at(name);
}

double Element::number(const std::string& name, double fallback) const {
    return has(name) ? parseNumber(attributes.at(name), where) : fallback;
}

// An absent attribute gives nullopt, which differs from one that is present but empty.
std::optional<std::string> Element::take(const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

Element parseXml(std::string_view document, const std::string& file) {
    return XmlParser(document, file).parseDocument();
}

std::string toXml(const Element& element) {
    std::string out;
    appendXml(element, out);
    return out;
}

}  // namespace vorthane::assets
