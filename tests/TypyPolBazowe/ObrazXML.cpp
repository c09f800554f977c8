/*
 * Builds a line-per-element outline of an XML document with libxml2 when JX_LIBXML2 is defined;
 * otherwise both functions report no parser and an empty outline. ObrazXML parses the text in
 * memory and hands the root element to the recursive Opisz, which appends to one shared result
 * string.
 */
#include "ObrazXML.h"

#ifdef JX_LIBXML2
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// libxml2 leaves names, prefixes and contents null when absent; null maps to an empty string.
std::string Tekst(const xmlChar* t) {
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

// Each line holds two spaces per depth, an optional prefix:, the name, namespace declarations,
// attributes, then the direct text; children follow. For example, <a><b x="1">t</b></a> gives the
// line a and then '  b x="1" text="t"'.
void Opisz(xmlNode* wezel, int glebokosc, std::string& wynik) {
    wynik.append(static_cast<size_t>(glebokosc) * 2, ' ');
    if (wezel->ns && wezel->ns->prefix)
        wynik += Tekst(wezel->ns->prefix) + ":";
    wynik += Tekst(wezel->name);
    for (xmlNs* ns = wezel->nsDef; ns; ns = ns->next)
        wynik += " xmlns" + (ns->prefix ? ":" + Tekst(ns->prefix) : std::string()) + "=\"" +
                 Tekst(ns->href) + "\"";
    for (xmlAttr* a = wezel->properties; a; a = a->next) {
        xmlChar* w = xmlNodeListGetString(wezel->doc, a->children, 1);
        wynik += " " + Tekst(a->name) + "=\"" + Tekst(w) + "\"";
        xmlFree(w);
    }
    std::string tekst;
    for (xmlNode* d = wezel->children; d; d = d->next)
        if (d->type == XML_TEXT_NODE || d->type == XML_CDATA_SECTION_NODE)
            tekst += Tekst(d->content);
    // Text made only of spaces, CR and LF, such as the indentation between child elements, is
    // omitted; tabs count as text.
    if (tekst.find_first_not_of(" \r\n") != std::string::npos)
        wynik += " text=\"" + tekst + "\"";
    wynik += "\n";
    for (xmlNode* d = wezel->children; d; d = d->next)
        if (d->type == XML_ELEMENT_NODE)
            Opisz(d, glebokosc + 1, wynik);
}

} // namespace

bool JestParserXML() {
    return true;
}

std::string ObrazXML(const std::string& p_Dokument) {
    // NONET forbids network access during parsing; NOERROR and NOWARNING stop libxml2 from
    // printing its messages, while the last error stays readable below.
    xmlDoc* doc = xmlReadMemory(p_Dokument.data(), static_cast<int>(p_Dokument.size()), "x.xml",
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        return "refused: " + (e && e->message ? std::string(e->message) : std::string());
    }
    std::string wynik;
    Opisz(xmlDocGetRootElement(doc), 0, wynik);
    xmlFreeDoc(doc);
    return wynik;
}

#else

bool JestParserXML() {
    return false;
}

std::string ObrazXML(const std::string&) {
    return std::string();
}

#endif
