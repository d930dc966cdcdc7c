/*
 * Builds and previews a list of banks, each followed by its agencies, over a database connection
 * opened for this report alone. ImprimeAgencias drives it: it works out the connection settings,
 * opens the database, lets RelatorioAgencias read the data and lay out the bands, prepares the
 * pages, closes the database and shows the preview. Both tables are read in full before the pages
 * are prepared; the agencies are grouped by bank in memory and handed to the detail band bank by
 * bank.
 */
#include "RelatorioAgencias.h"

#include "CadastroBase.h"
#include "ListagemCadastro.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <map>
#include <memory>

namespace registries {

using namespace platform::report;

platform::ConnectionSettings ConexaoRelatorioAgencias(const platform::ConnectionSettings &principal)
{
    const platform::IniFile ini(platform::mapFixedPath(ArquivoConfiguracaoRelatorios));
    platform::ConnectionSettings s;
    s.driverName = QStringLiteral("Interbase");
    s.database = ini.value(SecaoConexaoRelatorios, QStringLiteral("Database"), BancoPadraoRelatorios);
    // isRemote depends on the database just read, so that value has to be set first. Only a local
    // path is mapped; a remote one is used as configured.
    if (!s.isRemote())
        s.database = platform::mapFixedFilePath(s.database);   // the file name keeps its case
    // User and password are taken together from one source: once the section names a user, the
    // main connection's password is not used, even if the section has none.
    if (ini.contains(SecaoConexaoRelatorios, QStringLiteral("User_Name"))) {
        s.userName = ini.value(SecaoConexaoRelatorios, QStringLiteral("User_Name"));
        s.password = ini.value(SecaoConexaoRelatorios, QStringLiteral("Password"));
    } else {
        s.userName = principal.userName;
        s.password = principal.password;
    }
    return s;
}

namespace {

// Text without accents and outer blanks for the printed list. A null is passed through as null
// instead of becoming an empty text.
QVariant dobrado(const QVariant &v)
{
    return v.isNull() ? v : QVariant(RemoveAcentos(v.toString().trimmed()));
}

}

Report RelatorioAgencias(platform::Database &db, const QString &nomeEntidade, const QDate &data)
{
    Report r;
    r.name = QStringLiteral("Relatorio de Agencias Bancarias");
    CabecalhoCadastros(r, QStringLiteral("Relatorio de Agencias Bancarias"), nomeEntidade, data,
                       {{QStringLiteral("Banco\\Agencia"), LarguraCadastros}});
    const Font texto = FonteCadastros(false);
    const Font negrito = FonteCadastros(true);

    platform::Query bancos = db.query(QStringLiteral("SELECT BANCOD, BANNOME FROM BANCO ORDER BY BANCOD"));
    bancos.exec();
    r.master.rows = Rows::fromQuery(bancos);
    // Folds the bank names in the rows already read; the database is not touched.
    for (int i = 0; i < r.master.rows.size(); ++i)
        r.master.rows.setValue(i, QStringLiteral("BANNOME"), dobrado(r.master.rows.value(i, QStringLiteral("BANNOME"))));
    r.master.band.height = 6;
    r.master.band.add(Item::field({0, 1, 20, 5}, QStringLiteral("BANCOD")).withFont(negrito));
    r.master.band.add(Item::field({20, 1, 170, 5}, QStringLiteral("BANNOME")).withFont(negrito));

    // Every agency, read once and grouped by bank, accents folded.
    platform::Query q = db.query(QStringLiteral(
        "SELECT AGEBANCO, AGECOD, AGENUMERO, AGEDV, AGENOME, AGECONTATO, AGEENDERECO, AGETELEFONE FROM AGENCIA "
        "ORDER BY AGEBANCO, AGECOD"));
    q.exec();
    const Rows agencias = Rows::fromQuery(q);
    // Shared because the detailRows callback needs the groups after this function has returned,
    // when the report is prepared.
    auto porBanco = std::make_shared<std::map<qint64, Rows>>();
    for (int i = 0; i < agencias.size(); ++i) {
        QVariantList valores;
        for (const QString &c : agencias.columns()) {
            const QVariant v = agencias.value(i, c);
            const bool dobra = c == QStringLiteral("AGENOME") || c == QStringLiteral("AGECONTATO")
                               || c == QStringLiteral("AGEENDERECO");
            valores << (dobra ? dobrado(v) : v);
        }
        // Bank codes are compared as 64-bit integers here and in the look-up below, so the two
        // columns need not arrive as the same variant type.
        const qint64 banco = agencias.value(i, QStringLiteral("AGEBANCO")).toLongLong();
        // try_emplace creates an empty row set with the agency columns at a bank's first agency
        // and otherwise finds the existing one; the row is appended either way. Agencies of banks
        // 1, 1 and 104 give two groups, of two rows and one. The query's order by AGECOD is kept
        // within each group.
        porBanco->try_emplace(banco, agencias.columns()).first->second.append(valores);
    }
    // Called for the current bank row. A bank without agencies gets an empty row set, and an
    // agency whose bank is not in BANCO is never asked for, so it does not appear.
    r.master.detailRows = [porBanco](const Context &ctx) {
        const auto it = porBanco->find(ctx.field(QStringLiteral("BANCOD")).toLongLong());
        return it == porBanco->end() ? Rows() : it->second;
    };
    auto detalhe = std::make_shared<DataLevel>();
    // Two lines of height 5. In the second, each item starts where the previous one ends:
    // 10+15=25, 25+50=75, 75+10=85, 85+65=150, 150+10=160, and the last ends at 190 like the
    // bank's name above.
    detalhe->band.height = 10;
    // Number and check digit joined when printed: "1234" and "5" give "1234-5". The hyphen is
    // there even when the digit is empty.
    detalhe->band.add(Item::computed({10, 0, 30, 5}, [](const Context &c) {
                          return c.field(QStringLiteral("AGENUMERO")).toString().trimmed() + QLatin1Char('-')
                                 + c.field(QStringLiteral("AGEDV")).toString().trimmed();
                      }).withFont(texto));
    detalhe->band.add(Item::field({40, 0, 150, 5}, QStringLiteral("AGENOME")).withFont(texto));
    detalhe->band.add(Item::label({10, 5, 15, 5}, QStringLiteral("Contato:")).withFont(texto));
    detalhe->band.add(Item::field({25, 5, 50, 5}, QStringLiteral("AGECONTATO")).withFont(texto));
    detalhe->band.add(Item::label({75, 5, 10, 5}, QStringLiteral("End.:")).withFont(texto));
    detalhe->band.add(Item::field({85, 5, 65, 5}, QStringLiteral("AGEENDERECO")).withFont(texto));
    detalhe->band.add(Item::label({150, 5, 10, 5}, QStringLiteral("Fone:")).withFont(texto));
    detalhe->band.add(Item::field({160, 5, 30, 5}, QStringLiteral("AGETELEFONE")).withFont(texto));
    r.master.detail = detalhe;
    return r;
}

void ImprimeAgencias(const platform::ConnectionSettings &principal, const QString &nomeEntidade)
{
    const platform::ConnectionSettings s = ConexaoRelatorioAgencias(principal);
    platform::Database db(QStringLiteral("relatorioAgencias"));
    db.configure(s);
    PreparedReport preparado;
    // Opening, both queries and the preparation share one handler, so a database error in any of
    // them gives the message and no preview. Other exceptions pass on to the caller.
    try {
        db.open();
        preparado = RelatorioAgencias(db, nomeEntidade, QDate::currentDate()).prepare();
    } catch (const DatabaseError &e) {
        platform::prompt().message(QString(),
                                   QString::fromUtf8("Não foi possível abrir o banco de dados do relatório (%1): %2")
                                       .arg(s.database, e.message()),
                                   platform::PromptIcon::Error);
        return;
    }
    // The prepared report no longer needs the connection, so it is closed before the preview
    // rather than held open while the user reads.
    db.close();
    showPreview(preparado);
}

}
