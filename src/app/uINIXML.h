#pragma once
// INI-style access to an XML document: sections are children of the root
// element "Configuration", keys their child elements, values attributes (or
// a child element's text).
#include <QDomDocument>
#include <QString>

class TINIXML {
public:
    // Loads the file when it exists, else starts a document of the root alone.
    explicit TINIXML(const QString &arquivo);
    // The program's executable path with the extension ".xml".
    TINIXML();
    // Saves a modified document (failures are not reported here).
    ~TINIXML();
    TINIXML(const TINIXML &) = delete;
    TINIXML &operator=(const TINIXML &) = delete;

    bool BackupOnSave = true;

    // Upper case, every blank removed.
    static QString NormalizeKey(const QString &nome);

    void SelectSection(const QString &secao);
    // Throws VarneoError "Error: Empty Internal INI file!" without a section.
    QString ReadString(const QString &nome, const QString &atributo, const QString &padrao) const;
    void WriteString(const QString &nome, const QString &atributo, const QString &valor);
    // When modified: the file copied to ".bak" (BackupOnSave), the document
    // saved (UTF-8, indented). Throws FileError when it cannot be written.
    void UpdateFile();
    void ForceSave();

    const QString &arquivo() const { return m_arquivo; }
    bool modificado() const { return m_modificado; }
    QDomDocument &documento() { return m_documento; }
    // Removes the attribute of the section's element (nothing when absent).
    void RemoveValue(const QString &nome, const QString &atributo);

private:
    void carrega();
    QDomElement secao() const;
    QString m_arquivo;
    QDomDocument m_documento;
    bool m_modificado = false;
    QString m_secao;
};
