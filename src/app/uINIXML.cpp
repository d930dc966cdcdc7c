/*
 * Keeps a small settings tree in memory as a QDomDocument and writes it back to its file only when
 * something changed. The constructors load the file, SelectSection picks the element that later
 * reads and writes work under, and UpdateFile saves. Section, key and attribute names pass through
 * NormalizeKey before they reach the document, so callers may vary case and spaces. m_modificado
 * ties the parts together: changes made through the class set it, a successful save clears it, and
 * the destructor saves if it is still set.
 */
#include "app/uINIXML.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {

// Writes the node and its children; attributes in name order, so that one
// document always gives the same bytes.
void escreve(QXmlStreamWriter &w, const QDomNode &no)
{
    if (no.isElement()) {
        const QDomElement e = no.toElement();
        w.writeStartElement(e.tagName());
        const QDomNamedNodeMap mapa = e.attributes();
        std::vector<std::pair<QString, QString>> atributos;
        for (int i = 0; i < mapa.count(); ++i)
            atributos.emplace_back(mapa.item(i).nodeName(), mapa.item(i).nodeValue());
        // QDom does not promise an attribute order, so the pairs are sorted before writing.
        std::sort(atributos.begin(), atributos.end());
        for (const auto &[nome, valor] : atributos)
            w.writeAttribute(nome, valor);
        for (QDomNode filho = e.firstChild(); !filho.isNull(); filho = filho.nextSibling())
            escreve(w, filho);
        // Closes the element only after the recursion has written its children.
        w.writeEndElement();
    } else if (no.isCDATASection()) {
        // Qt's isText is also true for CDATA sections, so this test must come before it or they
        // would be saved as plain escaped text.
        w.writeCDATA(no.nodeValue());
    } else if (no.isText()) {
        // Blank text beside other nodes is taken as indentation and dropped, since the writer adds
        // its own. Blank text that is the only child is kept as a value.
        if (!no.nodeValue().trimmed().isEmpty() || no.parentNode().childNodes().count() == 1)
            w.writeCharacters(no.nodeValue());
    } else if (no.isComment()) {
        w.writeComment(no.nodeValue());
    }
}

}

TINIXML::TINIXML(const QString &arquivo) : m_arquivo(arquivo)
{
    carrega();
}

TINIXML::TINIXML()
{
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    // completeBaseName drops only the last extension, so a program named app.v2.exe uses
    // app.v2.xml.
    m_arquivo = programa.path() + u'/' + programa.completeBaseName() + QStringLiteral(".xml");
    carrega();
}

TINIXML::~TINIXML()
{
    // An exception leaving a destructor would end the program. A caller that must know whether the
    // save worked calls UpdateFile itself beforehand.
    try {
        UpdateFile();
    } catch (const std::exception &) {
    }
}

// A file that cannot be opened or parsed throws out of the constructor; the destructor then does
// not run, so that file is not overwritten. A root element of another name is accepted as it is.
void TINIXML::carrega()
{
    QFile f(m_arquivo);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("Não foi possível abrir %1: %2").arg(m_arquivo, f.errorString()));
        QString erro;
        int linha = 0;
        if (!m_documento.setContent(f.readAll(), &erro, &linha))
            throw FileError(QStringLiteral("%1: %2 (linha %3)").arg(m_arquivo, erro).arg(linha));
    }
    // The new root does not set m_modificado, so merely opening a missing file does not create it.
    if (m_documento.documentElement().isNull())
        m_documento.appendChild(m_documento.createElement(QStringLiteral("Configuration")));
}

QString TINIXML::NormalizeKey(const QString &nome)
{
    // "Data Base" and "DATABASE" both become DATABASE and so reach the same element.
    QString chave = nome.toUpper();
    chave.remove(u' ');
    return chave;
}

QDomElement TINIXML::secao() const
{
    return m_documento.documentElement().firstChildElement(m_secao);
}

// Selecting a section that does not exist creates it at once and marks the document modified, even
// if nothing is written to it afterwards.
void TINIXML::SelectSection(const QString &secao)
{
    m_secao = NormalizeKey(secao);
    if (this->secao().isNull()) {
        m_documento.documentElement().appendChild(m_documento.createElement(m_secao));
        m_modificado = true;
    }
}

QString TINIXML::ReadString(const QString &nome, const QString &atributo, const QString &padrao) const
{
    // The check matters because firstChildElement with an empty name returns the first child of
    // any name, which would read from an arbitrary section.
    if (m_secao.isEmpty())
        throw VarneoError(QStringLiteral("Error: Empty Internal INI file!"));
    const QDomElement e = secao().firstChildElement(NormalizeKey(nome));
    if (e.isNull())
        return padrao;
    const QString chave = NormalizeKey(atributo);
    // An attribute that is present but empty returns the empty text; padrao is only for a value
    // found in neither form.
    if (e.hasAttribute(chave))
        return e.attribute(chave);
    const QDomElement filho = e.firstChildElement(chave);
    return filho.isNull() ? padrao : filho.text();
}

void TINIXML::WriteString(const QString &nome, const QString &atributo, const QString &valor)
{
    // This read also throws when no section is selected, so the code below can rely on one.
    // Writing empty text to an absent value changes nothing and creates no element.
    if (ReadString(nome, atributo, QString()) == valor)
        return;
    QDomElement e = secao().firstChildElement(NormalizeKey(nome));
    if (e.isNull())
        e = secao().appendChild(m_documento.createElement(NormalizeKey(nome))).toElement();
    const QString chave = NormalizeKey(atributo);
    QDomElement filho = e.firstChildElement(chave);
    // A value already held as a child element stays in that form, its whole content replaced by
    // one text node; otherwise it becomes an attribute.
    if (filho.isNull()) {
        e.setAttribute(chave, valor);
    } else {
        while (filho.hasChildNodes())
            filho.removeChild(filho.firstChild());
        filho.appendChild(m_documento.createTextNode(valor));
    }
    m_modificado = true;
}

void TINIXML::RemoveValue(const QString &nome, const QString &atributo)
{
    if (m_secao.isEmpty())
        return;
    QDomElement e = secao().firstChildElement(NormalizeKey(nome));
    if (!e.isNull() && e.hasAttribute(NormalizeKey(atributo))) {
        e.removeAttribute(NormalizeKey(atributo));
        m_modificado = true;
    }
}

void TINIXML::UpdateFile()
{
    if (!m_modificado)
        return;
    const QString pasta = QFileInfo(m_arquivo).path();
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    if (BackupOnSave && QFile::exists(m_arquivo)) {
        const QString copia = m_arquivo + QStringLiteral(".bak");
        // QFile::copy refuses to overwrite, so the previous copy has to go first. A failed copy
        // throws before the settings file itself is touched.
        QFile::remove(copia);
        if (!QFile::copy(m_arquivo, copia))
            throw FileError(QStringLiteral("Não foi possível copiar %1 para %2").arg(m_arquivo, copia));
    }
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    escreve(w, m_documento.documentElement());
    w.writeEndDocument();
    platform::writeWholeFile(m_arquivo, bytes);
    // Cleared last, so after a failed step the document still counts as modified and a later call
    // tries again.
    m_modificado = false;
}

void TINIXML::ForceSave()
{
    m_modificado = true;
    UpdateFile();
}
