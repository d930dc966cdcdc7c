/*
 * Copies the SIM budget history into the plan's tables: expense lines become initiatives, and
 * budget units become the actions' department name and code. Both fills read the SIM_PA203 rows
 * into memory, turn each row's two codes into the number ACOES keeps as ACAOCOD, and take the rest
 * from maps loaded beforehand, so the loop over the rows only runs one prepared INSERT or UPDATE.
 * They share helpers but no state, and neither needs the other to have run first.
 */
#include "PreenchimentoPPA.h"

#include "platform/Database.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace budget {

namespace {

// The action code the SIM row names; none when the joined text is not a number.
std::optional<qint64> codigoDaAcao(const QString &codigoPa, const QString &numeroPa)
{
    // Joined first and trimmed after, so only the outer blanks go: "1" and "023" give 1023, but "1
    // " and "023" keep a blank inside, the conversion fails and the row is passed over.
    const QString texto = (codigoPa + numeroPa).trimmed();
    bool ok = false;
    const qint64 codigo = texto.toLongLong(&ok);
    if (!ok || texto.isEmpty())
        return std::nullopt;
    return codigo;
}

struct LinhaPa {
    QString codigoPa, numeroPa, orgao, unidade;
};

std::vector<LinhaPa> linhasPa(platform::Database &db)
{
    std::vector<LinhaPa> linhas;
    platform::Query q = db.query(QStringLiteral("SELECT * FROM SIM_PA203"));
    q.exec();
    while (q.next())
        linhas.push_back({q.text(QStringLiteral("PA_CODIGO_PA")), q.text(QStringLiteral("PA_NUMERO_PA")),
                          q.text(QStringLiteral("PA_CODIGO_ORGAO")), q.text(QStringLiteral("PA_CODIGO_UNIDADE"))});
    return linhas;
}

}

int PreencheIniciativas(platform::Database &db)
{
    return platform::inTransaction(db, [&db] {
        const std::vector<LinhaPa> linhas = linhasPa(db);
        std::map<qint64, qint64> acaoPorCodigo;   // ACAOCOD -> ACAOID (the first)
        {
            // emplace keeps the entry already there, so the ORDER BY decides which action wins:
            // with ACAOID 5 and 9 under one ACAOCOD, 5 gets the initiatives.
            platform::Query q = db.query(QStringLiteral("SELECT ACAOID, ACAOCOD FROM ACOES ORDER BY ACAOID"));
            q.exec();
            while (q.next())
                if (!q.isNull(QStringLiteral("ACAOCOD")))
                    acaoPorCodigo.emplace(q.integer(QStringLiteral("ACAOCOD")), q.integer(QStringLiteral("ACAOID")));
        }
        // Actions closed to new initiatives: those that had some before the run, joined in the
        // loop below by the ones it fills.
        std::set<qint64> comIniciativas;
        {
            platform::Query q = db.query(QStringLiteral("SELECT DISTINCT ACAOID FROM INICIATIVAS"));
            q.exec();
            while (q.next())
                comIniciativas.insert(q.integer(QStringLiteral("ACAOID")));
        }
        // The expense lines of every action, in the order read.
        std::map<std::pair<QString, QString>, std::vector<std::pair<QString, Currency>>> despesas;
        {
            // Grouped by the pair of codes as read, without trimming or joining, so the lookup
            // below finds a row's expenses only when both texts equal those of SIM_PA203.
            platform::Query q = db.query(QStringLiteral("SELECT EP_CODIGO_PA, EP_NUMERO_PA, EP_ELEMENTO, EP_VALOR FROM SIM_EP2004"));
            q.exec();
            while (q.next())
                despesas[{q.text(QStringLiteral("EP_CODIGO_PA")), q.text(QStringLiteral("EP_NUMERO_PA"))}].push_back(
                    {q.text(QStringLiteral("EP_ELEMENTO")), q.money(QStringLiteral("EP_VALOR"))});
        }
        // An empty table gives 0 and the first INIID is 1; with 40 as the highest it is 41, since
        // the counter goes up before it is bound.
        qint64 iniid = db.scalar(QStringLiteral("SELECT COALESCE(MAX(INIID), 0) FROM INICIATIVAS")).toLongLong();
        platform::Query insere = db.query(QStringLiteral(
            "INSERT INTO INICIATIVAS (ACAOID,INIID,INIELEMENTO,INIVALOR) values (:PARAM1,:PARAM2,:PARAM3,:PARAM4)"));
        int inseridas = 0;
        for (const LinhaPa &pa : linhas) {
            const std::optional<qint64> codigo = codigoDaAcao(pa.codigoPa, pa.numeroPa);
            if (!codigo)
                continue;
            const auto acao = acaoPorCodigo.find(*codigo);
            if (acao == acaoPorCodigo.end() || comIniciativas.count(acao->second))
                continue;
            const auto linhasDaAcao = despesas.find({pa.codigoPa, pa.numeroPa});
            if (linhasDaAcao == despesas.end())
                continue;
            for (const auto &[elemento, valor] : linhasDaAcao->second) {
                insere.bind(QStringLiteral("PARAM1"), acao->second)
                    .bind(QStringLiteral("PARAM2"), ++iniid)
                    .bind(QStringLiteral("PARAM3"), elemento)
                    .bind(QStringLiteral("PARAM4"), valor)
                    .exec();
                ++inseridas;
            }
            // Different code pairs can join to the same number, as "1" + "023" and "10" + "23" do;
            // the first with expense lines fills the action and later ones are skipped. Marking it
            // here, after the lines were found, leaves the action open when a row has none.
            comIniciativas.insert(acao->second);
        }
        return inseridas;
    });
}

int PreencheSecretarias(platform::Database &db)
{
    return platform::inTransaction(db, [&db] {
        const std::vector<LinhaPa> linhas = linhasPa(db);
        struct Unidade {
            QString nome, orgao, unidade;
        };
        std::map<std::pair<QString, QString>, Unidade> unidades;   // the first row of each unit
        {
            platform::Query q = db.query(QStringLiteral("SELECT * FROM SIM_UO104"));
            q.exec();
            while (q.next()) {
                const QString orgao = q.text(QStringLiteral("UO_CODIGO_ORGAO"));
                const QString unidade = q.text(QStringLiteral("UO_CODIGO_UNIDADE"));
                unidades.emplace(std::make_pair(orgao, unidade), Unidade{q.text(QStringLiteral("UO_NOME")), orgao, unidade});
            }
        }
        platform::Query atualiza = db.query(
            QStringLiteral("UPDATE ACOES SET ACASECRETARIA= :PARAM1, ACACODSEC= :PARAM3  WHERE ACAOCOD= :PARAM2 "));
        int atualizadas = 0;
        for (const LinhaPa &pa : linhas) {
            const std::optional<qint64> codigo = codigoDaAcao(pa.codigoPa, pa.numeroPa);
            if (!codigo)
                continue;
            const auto u = unidades.find({pa.orgao, pa.unidade});
            const Unidade unidade =
                u == unidades.end() ? Unidade{QStringLiteral(""), QStringLiteral(""), QStringLiteral("")} : u->second;
            atualiza.bind(QStringLiteral("PARAM1"), unidade.nome)
                .bind(QStringLiteral("PARAM3"), unidade.orgao + unidade.unidade)
                .bind(QStringLiteral("PARAM2"), *codigo)
                .exec();
            // Counts ACOES rows, not SIM rows: a code shared by two actions adds 2, an unknown one
            // adds 0. When two SIM rows give the same code, both updates count and the later row's
            // unit stays.
            atualizadas += atualiza.rowsAffected();
        }
        return atualizadas;
    });
}

}
