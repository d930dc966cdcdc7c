/*
 * Stages a month's budget receipts in the table SIM_TR401 and writes the staged rows to a "TR"
 * text file. GeraTaloesSim first loads the receipts into memory, then completes each one not yet
 * staged with its funding source, payer and bank credit, and inserts it with TPENVIO 'W'.
 * RegrasCreditoTalaoSim settles the bank fields just before the insert. The file is built from the
 * table and not from memory, so rows left by earlier runs for the same competence enter it too.
 */
#include "GeraTaloesSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <optional>
#include <vector>

namespace {

// Converts what SoNumeros returns to a number and pads it with zeros on the left: "1234" with
// width 9 gives "000001234". Text without a usable number counts as 0 and gives all zeros. The
// width is a minimum, so a longer number is not cut.
QString zeros(const QString &numero, int largura)
{
    return QStringLiteral("%1").arg(SoNumeros(numero).toLongLong(), largura, 10, QLatin1Char('0'));
}

// One row of the receipts query: a receipt joined to one of its funding sources, so a receipt with
// two sources comes twice with the same codigo and talao and a different fonte and valor.
struct Receita {
    qint64 codigo = 0;
    QString talao;
    QString classificacao;
    QString detalhe;
    QString orgao;
    QString unidade;
    QDate data;
    QString historico;
    Currency valor;
    QString fonte;
    // Optional, because a null (no payer recorded) must stay distinct from a code; contaReceita
    // works the same way. The three origin keys below are plain numbers, tested with >= 1.
    std::optional<qint64> pessoa;
    qint64 pagamento = 0;
    qint64 movimentoExtra = 0;
    qint64 rpPagamento = 0;
    std::optional<qint64> contaReceita;
};

// Keeps a database null apart from a stored 0, so that callers can skip the lookup when there is
// no code.
std::optional<qint64> inteiro(const platform::Query &q, const char *campo)
{
    const QString nome = QString::fromLatin1(campo);
    if (q.isNull(nome))
        return std::nullopt;
    return q.integer(nome);
}

}

// Works on its own copy of the credit and returns it adjusted. The bank rule runs before the type
// rule, since it may set type "9", which the last check accepts. For example, bank "0000" with
// type "1" comes out as bank "9999", no agency or account, and type "9".
CreditoTalaoSim RegrasCreditoTalaoSim(CreditoTalaoSim c, const QString &talao)
{
    c.documento = SoNumeros(c.documento);
    // A document number shorter than three characters is replaced by the receipt number.
    if (c.documento.size() < 3)
        c.documento = talao;
    if (c.banco == QStringLiteral("0000") || c.banco == QStringLiteral("0999") || c.tipo == QStringLiteral("9")) {
        c.banco = QStringLiteral("9999");
        c.agencia.clear();
        c.conta.clear();
        c.tipo = QStringLiteral("9");
    }
    // The empty test is needed because contains() is true for an empty string; without it a
    // missing type would pass and not become "2".
    if (c.tipo.isEmpty() || !QStringLiteral("129").contains(c.tipo))
        c.tipo = QStringLiteral("2");
    return c;
}

// Returns the path of the written file, or an empty string when the competence has no rows marked
// 'W'. The status callback may be empty; it is called with the receipt number before each insert.
QString GeraTaloesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &p, const QString &cnpjEntidade,
                      const std::function<void(const QString &)> &status)
{
    // The same month in two orders: March 2022 gives competencia "032022", the key of the staging
    // table, and referencia "202203", used in the record and the file name. primeiroDia is then
    // 20220301.
    const QString competencia = QStringLiteral("%1%2").arg(p.mes, 2, 10, QLatin1Char('0')).arg(p.exercicio);
    const QString referencia = QStringLiteral("%1%2").arg(p.exercicio).arg(p.mes, 2, 10, QLatin1Char('0'));
    const qint64 primeiroDia = (referencia + QStringLiteral("01")).toLongLong();

    // Read completely before the loop, so this query is closed by the time the lookups and inserts
    // below run.
    std::vector<Receita> receitas;
    {
        platform::Query q(db, QStringLiteral(
                                  "SELECT R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REOORGAO, R.REOUNIDADE, "
                                  "R.REODATARECEITA, R.REOHISTORICO, R.REOPESSOA, R.REOPAGAMENTO, "
                                  "R.REOMOVIMENTOEXTRA, R.REORPPAGAMENTO, R.REOCODCONTA, F.ROFVALOR, F.ROFFONTE, "
                                  "O.ORC_DETALHE FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = "
                                  "R.REOCOD JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = R.REOCLASSIFICACAO "
                                  "WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = :MES AND F.ROFVALOR > 0 ORDER BY "
                                  "R.REODATARECEITA, R.REOTALAO, F.ROFCOD"));
        // The month is bound as a number, to match EXTRACT. The inner joins drop receipts without
        // a source value above zero or without a budget line for their classification.
        q.bind(QStringLiteral("MES"), p.mes).exec();
        while (q.next()) {
            Receita r;
            r.codigo = q.integer(QStringLiteral("REOCOD"));
            r.talao = q.text(QStringLiteral("REOTALAO"));
            r.classificacao = q.text(QStringLiteral("REOCLASSIFICACAO"));
            r.detalhe = q.text(QStringLiteral("ORC_DETALHE"));
            r.orgao = q.text(QStringLiteral("REOORGAO"));
            r.unidade = q.text(QStringLiteral("REOUNIDADE"));
            r.data = q.value(QStringLiteral("REODATARECEITA")).toDate();
            r.historico = q.text(QStringLiteral("REOHISTORICO"));
            r.valor = q.money(QStringLiteral("ROFVALOR"));
            r.fonte = q.text(QStringLiteral("ROFFONTE"));
            r.pessoa = inteiro(q, "REOPESSOA");
            r.pagamento = q.integer(QStringLiteral("REOPAGAMENTO"));
            r.movimentoExtra = q.integer(QStringLiteral("REOMOVIMENTOEXTRA"));
            r.rpPagamento = q.integer(QStringLiteral("REORPPAGAMENTO"));
            r.contaReceita = inteiro(q, "REOCODCONTA");
            receitas.push_back(r);
        }
    }

    for (const Receita &r : receitas) {
        // Lets the interface repaint and react during a long run.
        QCoreApplication::processEvents();
        // The item code the row is staged with (a detailed classification's when it has 15
        // characters): a rerun finds what an earlier run staged.
        const QString classe = r.detalhe.size() == 15 ? r.detalhe : r.classificacao;
        {
            // The key is receipt number, first 12 characters of the item code and competence, the
            // same values the insert below writes. If either side changes alone, reruns would
            // stage receipts twice.
            platform::Query h(db, QStringLiteral("SELECT TR_VALOR FROM SIM_TR401 WHERE TR_NUMERO_TALAO = :N AND "
                                                 "TR_CODIGO_RUBRICA = :R AND TR_COMPETENCIA = :C"));
            h.bind({{QStringLiteral("N"), r.talao},
                    {QStringLiteral("R"), classe.left(12)},
                    {QStringLiteral("C"), competencia}})
                .exec();
            if (h.next()) {
                // A staged row is left untouched whatever its value; the user is told the receipt
                // number when the staged value is above the current one.
                if (h.money(QStringLiteral("TR_VALOR")) > r.valor)
                    MostraAviso(r.talao);
                continue;
            }
        }
        // Both stay empty when the source code is not in FONTERECURSO, and the receipt is still
        // staged.
        QString grupo;
        QString especifica;
        {
            platform::Query f(db, QStringLiteral("SELECT FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO WHERE "
                                                 "FONCOD = :F"));
            f.bind(QStringLiteral("F"), r.fonte).exec();
            if (f.next()) {
                grupo = f.text(QStringLiteral("FONVINCULACAO"));
                especifica = f.text(QStringLiteral("FONESPECIFICACAO"));
            }
        }
        // The date as a number: 5 March 2022 gives 2022 * 10000 + 3 * 100 + 5 = 20220305. An
        // invalid date gives 0, which falls below primeiroDia and so is replaced by day 10 of the
        // month, 20220310.
        qint64 data = r.data.isValid() ? r.data.year() * 10000 + r.data.month() * 100 + r.data.day() : 0;
        if (data < primeiroDia)
            data = (referencia + QStringLiteral("10")).toLongLong();
        // Cleaned and cut to 255 characters first, so that the minimum of 10 is tested on the text
        // that will be stored.
        QString historico = RemoveCaracteresInvalidos(r.historico).left(255);
        if (historico.size() < 10)
            historico = QStringLiteral("Pela receita arecadada nesta data");

        // The payer.
        QString tipoCredor = QStringLiteral("7");
        QString docCredor = cnpjEntidade;
        QString nomeCredor = QStringLiteral("Contribuinte Diversos");
        if (r.pessoa) {
            platform::Query pe(db, QStringLiteral("SELECT PESTIPO, PESCPF, PESCNPJ, PESNOME FROM PESSOA WHERE "
                                                  "PESCOD = :P"));
            pe.bind(QStringLiteral("P"), *r.pessoa).exec();
            if (pe.next()) {
                const qint64 tipo = pe.integer(QStringLiteral("PESTIPO"));
                const QString doc =
                    tipo == 2 ? pe.text(QStringLiteral("PESCPF")) : pe.text(QStringLiteral("PESCNPJ"));
                // Type, document and name are replaced together, so the type matches the document
                // that was read: PESCPF for type 2, PESCNPJ for type 1. A document shorter than 11
                // characters keeps the defaults.
                if ((tipo == 1 || tipo == 2) && doc.size() >= 11) {
                    tipoCredor = QString::number(tipo);
                    docCredor = doc;
                    nomeCredor = pe.text(QStringLiteral("PESNOME"));
                }
            }
        }

        // The bank movement, by the receipt's origin.
        QString condicao;
        // The first origin key of at least 1 wins, in the order payment, extra-budget movement, RP
        // payment. Without an origin the movement is looked up by the receipt's own code.
        qint64 chave = r.codigo;
        // Also decides further down which account column is read, whether the document type is
        // reset and whether the receipt's own account may stand in.
        const bool porOrigem = r.pagamento >= 1 || r.movimentoExtra >= 1 || r.rpPagamento >= 1;
        if (r.pagamento >= 1) {
            condicao = QStringLiteral("MBAPAGAMENTO = :K");
            chave = r.pagamento;
        } else if (r.movimentoExtra >= 1) {
            MostraAviso(r.talao);
            condicao = QStringLiteral("MBACODRECDESEXT = :K");
            chave = r.movimentoExtra;
        } else if (r.rpPagamento >= 1) {
            condicao = QStringLiteral("MBARPPAGAMENTO = :K");
            chave = r.rpPagamento;
        } else {
            condicao = QStringLiteral("MBACODRECEITAORC = :K");
        }
        CreditoTalaoSim credito;
        std::optional<qint64> conta;
        bool comMovimento = false;
        {
            // The condition is one of the fixed texts above and the key is bound. Ordering by
            // MBACOD makes the choice repeatable when several movements match: the first one is
            // taken.
            platform::Query m(db, QStringLiteral("SELECT MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                                                 "MBACONTACREDITO, MBACONTADEBITO FROM MOV_BANCO WHERE ") +
                                      condicao + QStringLiteral(" ORDER BY MBACOD"));
            m.bind(QStringLiteral("K"), chave).exec();
            if (m.next()) {
                comMovimento = true;
                // The check digit is appended to the number: "1234" and "5" give "12345".
                credito.documento = SoNumeros(m.text(QStringLiteral("MBANUMDOCUMENTO"))) +
                                    m.text(QStringLiteral("MBADIGITO"));
                credito.tipo = m.text(QStringLiteral("MBATIPDOCUMENTO"));
                // A receipt that stems from another movement takes the credit account; a plain one
                // takes the debit account.
                conta = inteiro(m, porOrigem ? "MBACONTACREDITO" : "MBACONTADEBITO");
            }
        }
        bool documentoValido = false;
        // The conversion fails on an empty text, on letters and on numbers beyond 64 bits. Those
        // cases, a zero and a missing movement all fall back to the receipt number as the
        // document.
        const qint64 numeroDocumento = credito.documento.toLongLong(&documentoValido);
        if (!comMovimento || !documentoValido || numeroDocumento == 0) {
            credito.documento = r.talao;
            if (porOrigem)
                credito.tipo = QStringLiteral("2");
        }
        // Fills in zeros before the lookup, so a missing code or account leaves bank "0000", which
        // RegrasCreditoTalaoSim turns into "9999" with no account. When found, number "1234" with
        // digit "5" gives the account "0000012345": nine padded digits plus the check digit.
        const auto leConta = [&db](std::optional<qint64> codigo, CreditoTalaoSim &c) {
            c.conta = QStringLiteral("000000000");
            c.banco = QStringLiteral("0000");
            c.agencia = QStringLiteral("00000");
            if (!codigo)
                return false;
            platform::Query q(db, QStringLiteral("SELECT C.CONNUMERO, C.CONDV, C.CONBANCO, A.AGENUMERO, A.AGEDV "
                                                 "FROM CONTA C LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                                                 "WHERE C.CONCOD = :C"));
            q.bind(QStringLiteral("C"), *codigo).exec();
            if (!q.next())
                return false;
            c.conta = zeros(q.text(QStringLiteral("CONNUMERO")), 9) + q.text(QStringLiteral("CONDV"));
            c.banco = zeros(q.text(QStringLiteral("CONBANCO")), 4);
            c.agencia = zeros(q.text(QStringLiteral("AGENUMERO")), 5) + q.text(QStringLiteral("AGEDV"));
            return true;
        };
        // The order of the operands matters: leConta must run first in all cases, as it fills the
        // credit. The receipt's own account is tried when that fails and the receipt has no
        // origin.
        if (!leConta(conta, credito) && !porOrigem)
            leConta(r.contaReceita, credito);
        // Must follow the account lookup, because the rules test the bank code it sets.
        credito = RegrasCreditoTalaoSim(credito, r.talao);

        if (status)
            status(QStringLiteral("Talão de Receita Orçamentária - ") + r.talao);
        // TPENVIO 'W' is the mark by which the query for the file picks up the row. The item code
        // is split in two: a 15-character one gives 12 characters to TR_CODIGO_RUBRICA and the
        // last 3 to TR_CD_RUBRICA_COM, while a 12-character one leaves the second part empty.
        db.exec(QStringLiteral(
                    "INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
                    "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, "
                    "TR_NUMERO_TALAO, TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, TR_HISTORICO, "
                    "TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, TR_NOME_CREDOR, TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, "
                    "TR_NUM_DOC_CREDITO, TR_TIPO_DOC_CREDITO, TR_DATA_CREDITO, TR_COMPETENCIA, TPENVIO) VALUES "
                    "('401', :MUN, :EXE, :ORG, :UNI, :RUB, :COM, :GF, :EF, :NUM, :DT, :REF, :VAL, :HIS, :TC, :DC, "
                    ":NC, :BAN, :AGE, :CON, :DOC, :TD, :DCR, :COMP, 'W')"),
                {{QStringLiteral("MUN"), p.codigoMunicipioBruto},
                 {QStringLiteral("EXE"), QString::number(p.exercicio) + QStringLiteral("00")},
                 {QStringLiteral("ORG"), r.orgao},
                 {QStringLiteral("UNI"), r.unidade},
                 {QStringLiteral("RUB"), classe.left(12)},
                 {QStringLiteral("COM"), classe.mid(12, 3)},
                 {QStringLiteral("GF"), grupo},
                 {QStringLiteral("EF"), especifica},
                 {QStringLiteral("NUM"), r.talao},
                 {QStringLiteral("DT"), data},
                 {QStringLiteral("DCR"), data},
                 {QStringLiteral("REF"), referencia},
                 {QStringLiteral("VAL"), r.valor.toDecimalString()},
                 {QStringLiteral("HIS"), historico},
                 {QStringLiteral("TC"), tipoCredor},
                 {QStringLiteral("DC"), docCredor},
                 {QStringLiteral("NC"), nomeCredor},
                 {QStringLiteral("BAN"), credito.banco},
                 {QStringLiteral("AGE"), credito.agencia},
                 {QStringLiteral("CON"), credito.conta},
                 {QStringLiteral("DOC"), credito.documento},
                 {QStringLiteral("TD"), credito.tipo},
                 {QStringLiteral("COMP"), competencia}});
    }

    QStringList linhas;
    {
        // Sorted by date, receipt number and source, so the order of the lines does not depend on
        // the order of insertion.
        platform::Query q(db, QStringLiteral("SELECT * FROM SIM_TR401 WHERE TR_COMPETENCIA = :C AND TPENVIO = 'W' "
                                             "ORDER BY TR_DATA_TALAO, TR_NUMERO_TALAO, TR_GRUPO_FONTE, "
                                             "TR_ESPECIFICA_FONTE"));
        q.bind(QStringLiteral("C"), competencia).exec();
        // From 2016 on the item code in the file carries its complement, so the two stored parts
        // are joined again; for earlier years the first 12 characters go alone.
        const bool comComplemento = p.exercicio >= 2016;
        while (q.next()) {
            // The order of the chained calls is the order of the fields in the record, so a field
            // must not be moved or left out. Here the credit date comes before the document type,
            // unlike in the insert.
            LinhaRegistroSim l(QStringLiteral("401"));
            l.texto(q.text(QStringLiteral("TR_CODIGO_MUNICIPIO")))
                .bruto(q.text(QStringLiteral("TR_EXERCICIO")))
                .texto(q.text(QStringLiteral("TR_CODIGO_ORGAO")))
                .texto(q.text(QStringLiteral("TR_CODIGO_UNIDADE")))
                .texto(q.text(QStringLiteral("TR_CODIGO_RUBRICA")) +
                       (comComplemento ? q.text(QStringLiteral("TR_CD_RUBRICA_COM")) : QString()))
                .texto(q.text(QStringLiteral("TR_GRUPO_FONTE")))
                .texto(q.text(QStringLiteral("TR_ESPECIFICA_FONTE")))
                .texto(q.text(QStringLiteral("TR_NUMERO_TALAO")))
                .bruto(q.text(QStringLiteral("TR_DATA_TALAO")))
                .bruto(q.text(QStringLiteral("TR_DATA_REFERENCIA")))
                .valor(q.money(QStringLiteral("TR_VALOR")))
                .texto(q.text(QStringLiteral("TR_HISTORICO")))
                .texto(q.text(QStringLiteral("TR_TIPO_DOC_CREDOR")))
                .texto(q.text(QStringLiteral("TR_DOC_CREDOR")))
                .texto(q.text(QStringLiteral("TR_NOME_CREDOR")))
                .texto(q.text(QStringLiteral("TR_NUM_BANCO")))
                .texto(q.text(QStringLiteral("TR_NUM_AGENCIA")))
                .texto(q.text(QStringLiteral("TR_NUM_CONTA")))
                .texto(q.text(QStringLiteral("TR_NUM_DOC_CREDITO")).trimmed())
                .bruto(q.text(QStringLiteral("TR_DATA_CREDITO")))
                .bruto(q.text(QStringLiteral("TR_TIPO_DOC_CREDITO")));
            linhas << l.str();
            QCoreApplication::processEvents();
        }
    }
    // Stays empty when there are no lines, so no empty file is created.
    QString arquivo;
    if (!linhas.isEmpty()) {
        // A blank folder in the request means the folder varneoRoot() returns. For March 2022 the
        // name is TR202203.DCR.
        arquivo = QDir(p.pasta.trimmed().isEmpty() ? platform::varneoRoot() : p.pasta)
                      .filePath(QStringLiteral("TR") + referencia + QStringLiteral(".DCR"));
        platform::writeAnsiLines(arquivo, linhas);
    }
    MostraAviso(QStringLiteral("Arquivo Gerado"));
    return arquivo;
}
