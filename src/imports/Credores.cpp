/*
 * Loads a creditor file whole, checks it against its source's layout and adds the missing persons
 * to PESSOA inside one transaction. Each row passes through daOrvane or doQuarvo, which hide the
 * differences between the two sources behind a common Credor or return nothing for a row that is
 * not imported. The digits of the document then decide whether the person is already held, and
 * only rows not found go on to take a key, a city code and an INSERT. Field numbers in the two
 * readers count from 1 and must follow the order of the layout tables.
 */
#include "imports/Credores.h"

#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <optional>

namespace imports {

namespace {

using platform::CsvFile;

// Stands in when the caller passes no progress object: its methods do nothing, so the import can
// report without testing for null.
ProgressoCredores semJanela;

// Ends in a separator because file names are appended to it directly.
const QString Pasta = QStringLiteral("C:\\QUARVO\\Contabilidade\\");

// The characters of a text at the given 1-based (start, count) places, joined.
QString pedacos(const QString &texto, std::initializer_list<std::pair<int, int>> partes)
{
    // A place past the end of the text adds nothing, so a short field gives a shorter result
    // rather than an error.
    QString r;
    for (const auto &[inicio, quantos] : partes)
        r += texto.mid(inicio - 1, quantos);
    return r;
}

// Fields named C1 .. Cn by position.
platform::CsvLayout leiaute(std::initializer_list<std::pair<platform::CsvType, int>> campos, int naoLidos = 0)
{
    platform::CsvLayout l;
    // The size is read before the push, so the first field is C1. A width of 0 leaves the length
    // unchecked.
    for (const auto &[tipo, largura] : campos)
        l.columns.push_back({QStringLiteral("C%1").arg(l.columns.size() + 1), {tipo, largura}});
    l.unread = naoLidos;
    return l;
}

constexpr auto T = platform::CsvType::Text;
constexpr auto I = platform::CsvType::Integer;

// The other vendor's person file: 29 fields.
const platform::CsvLayout &leiauteOrvane()
{
    // Built on the first call and kept, so the reference returned stays valid.
    static const platform::CsvLayout l = leiaute({{I, 0},  {T, 1},  {T, 60}, {T, 25}, {T, 50}, {T, 15}, {T, 30}, {T, 2},
                                                  {T, 9},  {T, 4},  {T, 9},  {T, 9},  {T, 9},  {T, 50}, {T, 1},  {T, 1},
                                                  {T, 1},  {I, 0},  {T, 20}, {T, 14}, {T, 1},  {T, 15}, {T, 8},  {T, 2},
                                                  {T, 8},  {T, 15}, {T, 1},  {T, 18}, {T, 20}});
    return l;
}

// The older product's creditor file: 25 fields read, more that are not.
// Fields 19 and 25 give more characters than they are declared to hold, so
// their width is not checked.
const platform::CsvLayout &leiauteQuarvo()
{
    static const platform::CsvLayout l = leiaute({{T, 5},  {T, 60}, {T, 40}, {T, 0},  {T, 30}, {T, 5},  {T, 20},
                                                  {T, 8},  {T, 30}, {T, 2},  {T, 11}, {T, 11}, {T, 14}, {T, 16},
                                                  {T, 11}, {T, 13}, {T, 0},  {T, 0},  {T, 0},  {T, 0},  {T, 0},
                                                  {T, 0},  {T, 0},  {T, 0},  {T, 0}},
                                                 10000);
    return l;
}

// A person row: the columns its kind fills.
struct Credor {
    // Chooses the document column, the PESTIPO value and which of the two INSERT statements is
    // used.
    bool juridica = false;
    QString documento;   // CNPJ or CPF as written (its digits are stored)
    QString cidade;      // the city's name in the file
    // Rows of the same kind must give the same column names: the INSERT is written from the first
    // such row and later rows bind to it by name.
    std::vector<std::pair<QString, QString>> colunas;
};

std::optional<Credor> daOrvane(const CsvFile &a, int i)
{
    auto f = [&](int p) { return a.text(i, p); };
    Credor c;
    // Must be exactly J or F; a row with another kind is left out of the import.
    const QString tipo = f(2);
    if (tipo == u'J') {
        c.juridica = true;
        // Takes the digits from between the punctuation by position: "12.345.678/0001-95" gives
        // "12345678000195".
        c.documento = pedacos(f(28), {{1, 2}, {4, 3}, {8, 3}, {12, 4}, {17, 2}});
    } else if (tipo == u'F') {
        // The same for a CPF: "123.456.789-09" gives "12345678909".
        c.documento = pedacos(f(20), {{1, 3}, {5, 3}, {9, 3}, {13, 2}});
    } else {
        return std::nullopt;
    }
    c.cidade = f(7);
    // The name may have 60 characters in the file and is cut to 50 here. The postal code loses its
    // sixth character: "60000-123" gives "60000123".
    c.colunas = {{QStringLiteral("PESNOME"), f(3).left(50)},
                 {QStringLiteral("PESENDERECO"), f(5)},
                 {QStringLiteral("PESBAIRRO"), f(6)},
                 {QStringLiteral("PESUF"), f(8)},
                 {QStringLiteral("PESCEP"), pedacos(f(9), {{1, 5}, {7, 3}})},
                 {QStringLiteral("PESTELEFONE"), f(10).trimmed() + f(11).trimmed()}};
    if (c.juridica)
        c.colunas.insert(c.colunas.end(), {{QStringLiteral("PESFAX"), f(10).trimmed() + f(13).trimmed()},
                                           {QStringLiteral("PESINSCMUNICIPAL"), f(19).left(10)},
                                           {QStringLiteral("PESCGF"), pedacos(f(29), {{1, 2}, {4, 3}, {8, 3}, {12, 1}})}});
    else
        c.colunas.insert(c.colunas.end(), {{QStringLiteral("PESRG"), f(22)},
                                           {QStringLiteral("PESORGAO"), f(23).left(8)},
                                           {QStringLiteral("PESUFRG"), f(24)}});
    return c;
}

std::optional<Credor> doQuarvo(const CsvFile &a, int i)
{
    auto f = [&](int p) { return a.text(i, p); };
    Credor c;
    // A filled field 13 is tested first, so it makes the row a company whatever field 2 holds.
    // Field 2 has two uses: the letter F for an individual, whose name is then in field 3, or the
    // company's own name.
    if (!f(13).isEmpty()) {
        c.juridica = true;
        c.documento = f(13);
    } else if (f(2) == u'F') {
        c.documento = f(15);
    } else {
        return std::nullopt;
    }
    c.cidade = f(9);
    // The address always gets its comma, even with an empty number: "RUA A" and "12" give "RUA
    // A,12".
    c.colunas = {{QStringLiteral("PESNOME"), (c.juridica ? f(2) : f(3)).left(50)},
                 {QStringLiteral("PESENDERECO"), f(5) + u',' + f(6)},
                 {QStringLiteral("PESBAIRRO"), f(7)},
                 {QStringLiteral("PESUF"), f(10)},
                 {QStringLiteral("PESCEP"), f(8)},
                 {QStringLiteral("PESTELEFONE"), f(11).trimmed()}};
    if (c.juridica)
        c.colunas.insert(c.colunas.end(), {{QStringLiteral("PESFAX"), f(12).trimmed()},
                                           {QStringLiteral("PESINSCMUNICIPAL"), f(19).left(12)},
                                           {QStringLiteral("PESCGF"), f(16).left(2)}});
    else
        c.colunas.insert(c.colunas.end(), {{QStringLiteral("PESRG"), f(13)},
                                           {QStringLiteral("PESORGAO"), f(25).left(8)},
                                           {QStringLiteral("PESUFRG"), f(10)}});
    return c;
}

// A document column with its punctuation and blanks left out.
QString soDigitos(const char *coluna)
{
    // Each pass wraps the previous expression in another REPLACE: PESCPF becomes REPLACE(PESCPF,
    // '.', ''), then REPLACE(REPLACE(PESCPF, '.', ''), '/', ''), and so on for five signs. The
    // column goes into the SQL as text, so it must be a fixed name, not data.
    QString r = QString::fromLatin1(coluna);
    for (const char *sinal : {".", "/", "-", " ", ","})
        r = QStringLiteral("REPLACE(%1, '%2', '')").arg(r, QString::fromLatin1(sinal));
    return r;
}

} // namespace

QString Digitos(const QString &texto)
{
    // Accepts ASCII 0 to 9 only; digits of other scripts are dropped, unlike with QChar::isDigit.
    // A text without digits gives an empty string, which the import takes as no document.
    QString r;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString ArquivoCredores(OrigemCredores origem, const platform::IniFile &ini)
{
    if (origem == OrigemCredores::Orvane)
        return platform::mapFixedFilePath(Pasta + QStringLiteral("XXPESS.TXT"));
    // A missing or blank setting becomes an empty path, which ImportaCredores answers with its
    // warning.
    const QString nome = ini.value(SecaoCredores, ChaveArquivoQuarvo).trimmed();
    return nome.isEmpty() ? QString() : platform::mapFixedFilePath(Pasta + nome);
}

void ImportaCredores(platform::Database &db, OrigemCredores origem, const QString &arquivo,
                     ProgressoCredores *progresso)
{
    ProgressoCredores &barra = progresso ? *progresso : semJanela;
    if (arquivo.isEmpty()) {
        platform::prompt().message(QStringLiteral("Aviso"),
                                   QStringLiteral("Informe o nome do arquivo de credores em [%1] %2 do varneo.ini.")
                                       .arg(SecaoCredores, ChaveArquivoQuarvo),
                                   platform::PromptIcon::Warning);
        return;
    }
    // Reading and checking come before the transaction, so a bad layout leaves the database
    // untouched.
    const CsvFile a = CsvFile::read(arquivo);
    // A cut line or one of another layout ends the import before any row.
    a.check(origem == OrigemCredores::Orvane ? leiauteOrvane() : leiauteQuarvo());
    barra.arquivo(arquivo);
    platform::inTransaction(db, [&] {
        // These queries are prepared once and run again for each row. The search also sees rows
        // inserted earlier in this transaction, so a document repeated in the file is added once,
        // from its first row.
        const QString busca = QStringLiteral("SELECT FIRST 1 PESCOD FROM PESSOA WHERE %1 = :DOC");
        platform::Query porCnpj = db.query(busca.arg(soDigitos("PESCNPJ")));
        platform::Query porCpf = db.query(busca.arg(soDigitos("PESCPF")));
        platform::Query chave = db.query(QStringLiteral("SELECT ID FROM SP_GEN_PESSOA_ID"));
        // Of cities with the same name, the lowest code is taken. The CAST gives the parameter a
        // type inside the function calls.
        platform::Query cidade = db.query(QStringLiteral(
            "SELECT FIRST 1 CIDADECOD FROM CIDADE WHERE TRIM(UDF_COLLATEBR(UDF_ANSIUPPER(CIDADEDESC))) = "
            "TRIM(UDF_COLLATEBR(UDF_ANSIUPPER(CAST(:NOME AS VARCHAR(100))))) ORDER BY CIDADECOD"));
        // Left empty until the first row of each kind arrives, since the column list comes from
        // that row.
        std::optional<platform::Query> insereJuridica, insereFisica;
        for (int i = 0; i < a.size(); ++i) {
            barra.linha(i * 100 / a.size());
            const std::optional<Credor> c = origem == OrigemCredores::Orvane ? daOrvane(a, i) : doQuarvo(a, i);
            if (!c)
                continue;
            const QString digitos = Digitos(c->documento);
            // Without digits there is nothing to compare with the persons held, so the row is
            // passed over.
            if (digitos.isEmpty())
                continue;
            platform::Query &porDocumento = c->juridica ? porCnpj : porCpf;
            porDocumento.bind(QStringLiteral("DOC"), digitos).exec();
            if (porDocumento.next())
                continue;
            // Run after the duplicate test, so rows passed over do not ask for a key.
            chave.exec();
            chave.next();
            const QVariant codigo = chave.value(0);
            cidade.bind(QStringLiteral("NOME"), c->cidade.trimmed()).exec();
            // An unknown city does not stop the row: PESCIDADE is then bound as null.
            const QVariant codigoCidade = cidade.next() ? QVariant(cidade.value(0).toString()) : QVariant();

            // A reference, so that the statement built below stays in the outer variable for the
            // next rows.
            std::optional<platform::Query> &insere = c->juridica ? insereJuridica : insereFisica;
            if (!insere) {
                QStringList colunas{QStringLiteral("PESCOD"), QStringLiteral("PESTIPO"),
                                    c->juridica ? QStringLiteral("PESCNPJ") : QStringLiteral("PESCPF"),
                                    QStringLiteral("PESCIDADE")};
                for (const auto &[coluna, valor] : c->colunas)
                    colunas << coluna;
                // The format supplies the first colon and the join the others: PESCOD, PESTIPO
                // gives VALUES (:PESCOD, :PESTIPO).
                insere.emplace(db, QStringLiteral("INSERT INTO PESSOA (%1) VALUES (:%2)")
                                       .arg(colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))));
            }
            insere->bind(QStringLiteral("PESCOD"), codigo)
                .bind(QStringLiteral("PESTIPO"), c->juridica ? 1 : 2)
                .bind(c->juridica ? QStringLiteral("PESCNPJ") : QStringLiteral("PESCPF"), digitos)
                .bind(QStringLiteral("PESCIDADE"), codigoCidade);
            for (const auto &[coluna, valor] : c->colunas)
                insere->bind(coluna, valor);
            insere->exec();
        }
    });
    // The loop stops short of 100 (three rows give 0, 33 and 66), so the end is reported here.
    barra.linha(a.isEmpty() ? 0 : 100);
    platform::prompt().message(QStringLiteral("Aviso"), QStringLiteral("Arquivos do Sim Importados com Sucesso! "),
                               platform::PromptIcon::Information);
}

}
