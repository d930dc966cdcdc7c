/*
 * Realigns the tenders staged in SIM_LI501 with the commission history, then writes the month
 * files. Opening dates are filled first, because the tender query filters on them. The tenders are
 * then read into a list, and each one updates its own history rows with the manager CPF and
 * creation date found in SIM_CL503. The files come last, since linhas() picks rows by the send
 * type "A" that those updates set.
 */
#include "AjustaLicitacoesSim.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <utility>
#include <vector>

namespace {

using F = FormaLinhaSim;
using Colunas = std::vector<std::pair<const char *, FormaLinhaSim>>;

// The tender line (501) after its code and municipality.
Colunas linhaLicitacao()
{
    // The reference month closes the line, so it is appended after the shared columns; the order
    // of this list is the order of the fields written.
    Colunas r = ColunasLinhaLicitacaoSim();
    r.emplace_back("LI_DATA_REFERENCIA", F::Bruto);
    return r;
}

// Field order of the 531 line after its code and municipality: linhas() walks it from top to
// bottom, so moving an entry moves the field in the file.
const Colunas LinhaParceria = {
    {"LI_DATA_PROCESSO", F::Bruto},
    {"LI_NUMERO", F::Texto},
    {"LI_MODALIDADE_PROCESSO", F::Texto},
    {"LI_CPF_RESPON_HOMOLOGACAO", F::Texto},
    {"LI_RESPON_HOMOLOGACAO", F::Texto},
    {"LI_DATA_HOMOLOGACAO", F::Bruto},
    {"LI_CPF_GESTOR_COMISSAO", F::Texto},
    {"LI_DATA_CRIACAO_COMISSAO", F::Bruto},
    {"LI_SEQ_COMISSAO", F::Texto},
    {"LI_FUNDAMENTACAO", F::Texto},
    {"LI_DATA_REFERENCIA", F::Bruto},
};

QStringList linhas(platform::Database &db, const QString &condicao, const platform::Params &params,
                   const QString &codigo, const Colunas &colunas)
{
    // The condition is joined by AND without parentheses, so one holding an OR would need its own.
    // Rows already marked "A" before this run are taken too.
    platform::Query q(db, QStringLiteral("SELECT * FROM SIM_LI501 WHERE ") + condicao +
                              QStringLiteral(" AND TPENVIO = 'A' ORDER BY LI_DATA_PROCESSO, LI_NUMERO, "
                                             "LI_COMPETENCIA, GOVERNO"));
    q.bind(params).exec();
    QStringList r;
    while (q.next()) {
        LinhaRegistroSim l(codigo);
        l.texto(q.text(QStringLiteral("LI_CODIGO_MUNICIPIO")));
        for (const auto &[coluna, forma] : colunas)
            AcrescentaValorLinhaSim(l, forma, q.value(QString::fromLatin1(coluna)));
        r << l.str();
    }
    return r;
}

// The defaults stand for a commission without a SIM_CL503 row. They equal the COALESCE fallbacks
// of the update, so a history row with both columns null counts as matching.
struct Comissao {
    QString cpf = QStringLiteral("");   // an empty text, never null: the comparison below needs a value
    qint64 criacao = 0;
};

} // namespace

// Key 37 gives "37", key 100 gives colSim. The result has to equal CL_SEQ_COMISSAO as text, since
// the commission lookup compares the two.
QString CodigoComissaoAjusteSim(qint64 chave, const QString &colSim)
{
    if (chave >= 100)
        return colSim;
    return AlinhaTexto(2, QStringLiteral("0"), QString::number(chave), QStringLiteral("I"));
}

QStringList AjustaLicitacoesSim(platform::Database &db, const PedidoAjusteLicitacoesSim &p,
                                const AndamentoAjusteLicitacoesSim &andamento)
{
    if (andamento.etapa)
        andamento.etapa(QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"));

    // Has to run before the tender query: the year of a null date is null, and the comparison with
    // :LIMITE would drop that tender. There is no exercise filter, so the fill covers the whole
    // table.
    db.exec(QStringLiteral("UPDATE LICITACAO SET LICDATAAUTUACAO = LICDATA WHERE LICDATAAUTUACAO IS NULL"));

    struct Licitacao {
        QString numero;
        int autuacao = 0;
        QString comissao;
        bool foraDoSim = false;
    };
    // Collected first, so that the query is closed before the updates start.
    std::vector<Licitacao> licitacoes;
    {
        // Opened less than five years before the exercise: a year above the exercise minus five.
        platform::Query q(db, QStringLiteral(
                                  "SELECT L.LICNUMERO, L.LICDATAAUTUACAO, L.LICCOMISSAOLICITACAO, "
                                  "L.LICPARTICIPASIM, C.COLSIM FROM LICITACAO L JOIN COMISSAOLICITACAO C ON "
                                  "C.COLCOD = L.LICCOMISSAOLICITACAO WHERE EXTRACT(YEAR FROM L.LICDATAAUTUACAO) > "
                                  ":LIMITE AND EXISTS (SELECT 1 FROM SIM_LI501 H WHERE H.LI_NUMERO = L.LICNUMERO) "
                                  "ORDER BY L.LICCOD"));
        // With exercise 2024 the limit is 2019, so openings from 2020 on are taken.
        q.bind(QStringLiteral("LIMITE"), p.exercicio - 5).exec();
        while (q.next()) {
            Licitacao l;
            l.numero = q.text(QStringLiteral("LICNUMERO"));
            l.autuacao = DataInteiraSim(q.value(QStringLiteral("LICDATAAUTUACAO")));
            l.comissao =
                CodigoComissaoAjusteSim(q.integer(QStringLiteral("LICCOMISSAOLICITACAO")), q.text(QStringLiteral("COLSIM")));
            // Such a tender is still corrected, but with "N", which keeps its corrected rows out
            // of the files below.
            l.foraDoSim = q.integer(QStringLiteral("LICPARTICIPASIM")) == 2;
            licitacoes.push_back(std::move(l));
        }
    }

    // Cache by commission code, so tenders sharing a commission cost one query; a commission
    // without history is cached too, with its defaults.
    QHash<QString, Comissao> comissoes;
    for (const Licitacao &l : licitacoes) {
        if (andamento.licitacao)
            andamento.licitacao(l.numero);
        auto c = comissoes.find(l.comissao);
        if (c == comissoes.end()) {
            // The commission's first history row, the earliest reference month first.
            Comissao lida;
            platform::Query q(db, QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 "
                                                 "WHERE CL_SEQ_COMISSAO = :C ORDER BY CL_DATA_REFERENCIA, "
                                                 "CL_COMPETENCIA, GOVERNO, CL_DATA_CRIACAO"));
            q.bind(QStringLiteral("C"), l.comissao).exec();
            if (q.next()) {
                // An empty CPF keeps the default "": against a null :CPF the <> test would be
                // unknown and that half of the condition could not pick a row.
                if (const QString cpf = q.text(QStringLiteral("CL_CPF_GESTOR")); !cpf.isEmpty())
                    lida.cpf = cpf;
                lida.criacao = q.integer(QStringLiteral("CL_DATA_CRIACAO"));
            }
            c = comissoes.insert(l.comissao, lida);
        }
        // Each history row of the process compared on its own: one already matching keeps its send type.
        db.exec(QStringLiteral("UPDATE SIM_LI501 SET LI_CPF_GESTOR_COMISSAO = :CPF, LI_DATA_CRIACAO_COMISSAO = :DT, "
                               "TPENVIO = :ENV WHERE LI_NUMERO = :N AND LI_DATA_PROCESSO = :D AND "
                               "(COALESCE(LI_CPF_GESTOR_COMISSAO, '') <> :CPF OR "
                               "COALESCE(LI_DATA_CRIACAO_COMISSAO, 0) <> :DT)"),
                {{QStringLiteral("CPF"), c->cpf},
                 {QStringLiteral("DT"), c->criacao},
                 {QStringLiteral("ENV"), l.foraDoSim ? QStringLiteral("N") : QStringLiteral("A")},
                 {QStringLiteral("N"), l.numero},
                 {QStringLiteral("D"), l.autuacao}});
        QCoreApplication::processEvents();
    }

    // A folder of blanks counts as empty; other text is used as given, untrimmed.
    const QDir pasta(p.pasta.trimmed().isEmpty() ? platform::varneoRoot() : p.pasta);
    const QString ano = QString::number(p.exercicio);
    QStringList arquivos;
    for (int m = 1; m <= 12; ++m) {
        const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        // The two sets are sought by different month keys: for March 2024 the LI rows by "202403",
        // the PC rows by "032024". Both file names put the year first.
        const QStringList li = linhas(db, QStringLiteral("LI_DATA_REFERENCIA = :R AND LI_MODALIDADE <> 'O'"),
                                      {{QStringLiteral("R"), ano + mes}}, QStringLiteral("501"), linhaLicitacao());
        if (!li.isEmpty()) {
            arquivos << pasta.filePath(QStringLiteral("LI") + ano + mes + QStringLiteral(".LCO"));
            platform::writeAnsiLines(arquivos.last(), li);
        }
        const QStringList pc = linhas(db, QStringLiteral("LI_COMPETENCIA = :C AND LI_MODALIDADE = 'O'"),
                                      {{QStringLiteral("C"), mes + ano}}, QStringLiteral("531"), LinhaParceria);
        if (!pc.isEmpty()) {
            arquivos << pasta.filePath(QStringLiteral("PC") + ano + mes + QStringLiteral(".OSC"));
            platform::writeAnsiLines(arquivos.last(), pc);
        }
    }
    return arquivos;
}
