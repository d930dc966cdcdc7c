/*
 * Stages revenue annulments into SIM_AT402 with send type "W" and writes them out as a 402 file,
 * in two separate ways. AjustaAnulacoesSim runs the Ajuste class, whose three passes each build
 * Anulacao records and insert them before the file is made; GeraAnulacoesSim compares the staged
 * receipts of SIM_TR401 with the accounting and inserts with its own statement. Both end in
 * GravaAnulacoes, which reads the table and not the records just built, so staging has to be
 * finished before it is called. The month travels in two forms, competence MMYYYY and reference
 * YYYYMM.
 */
#include "AjusteAnulacoesSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <vector>

namespace {

// Packs a date as yyyymmdd in decimal places: 5 March 2024 gives 20240000 + 300 + 5 = 20240305. A
// null or invalid date gives 0, so the column receives a number in that case as well.
qint64 dataInteira(const QVariant &data)
{
    const QDate d = data.toDate();
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

// One annulment to stage: the per-pass columns (the common ones are added on insert).
struct Anulacao {
    QString numero;
    QString orgao;
    QString unidade;
    QString rubrica;
    QString complemento;
    QString grupoFonte;
    QString especificaFonte;
    qint64 dataTalao = 0;
    qint64 dataAnulacao = 0;
    // Null means the run's own reference month, filled in by insere(). The test is isNull(), so an
    // empty but non-null text would be stored as it is.
    QString referencia;
    // Stays "T" unless orcamentarias() finds a staged receipt whose amount differs from the
    // annulled one and turns it into "P".
    QString modalidade = QStringLiteral("T");
    Currency valor;
    QString historico;
};

// The annulment file AT<YYYY><MM>.DCR of the "W" rows the condition picks
// (by annulment date, then receipt number); the municipality of each line is
// the row's own unless one is given. Empty when no row: nothing written.
QString GravaAnulacoes(platform::Database &db, const QString &condicao, const platform::Params &params,
                       const PedidoAjusteAnulacoesSim &p, const QString &referencia, const QString &municipio)
{
    // Lines are gathered in memory first, so the file is opened only after it is known that there
    // is something to write.
    QStringList linhas;
    // The condition is followed by AND without parentheses, so it must not hold a bare OR. Rows
    // left with "W" by earlier runs match as well as the new ones.
    platform::Query q(db, QStringLiteral("SELECT * FROM SIM_AT402 WHERE ") + condicao +
                              QStringLiteral(" AND TPENVIO = 'W' ORDER BY AT_DATA_ANULACAO_TALAO, "
                                             "AT_NUMERO_TALAO_ANULADO, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE"));
    q.bind(params).exec();
    // Compared as text, which orders four-digit years like numbers: "2015" sorts below "2016" and
    // leaves the complement out, "2024" includes it.
    const bool comComplemento = QString::number(p.exercicio) >= QStringLiteral("2016");
    while (q.next()) {
        LinhaRegistroSim l(QStringLiteral("402"));
        // The order of this chain is the field order of the line. A null municipality selects the
        // row's own code; an empty but non-null one would be written as given. Rubric and
        // complement form a single field, so the switch above changes that field's length and not
        // the number of fields.
        l.texto(municipio.isNull() ? q.text(QStringLiteral("AT_CODIGO_MUNICIPIO")) : municipio)
            .bruto(q.text(QStringLiteral("AT_EXERCICIO")))
            .texto(q.text(QStringLiteral("AT_CODIGO_ORGAO")))
            .texto(q.text(QStringLiteral("AT_CODIGO_UNIDADE")))
            .texto(q.text(QStringLiteral("AT_CODIGO_RUBRICA")) +
                   (comComplemento ? q.text(QStringLiteral("AT_CD_RUBRICA_COM")) : QString()))
            .texto(q.text(QStringLiteral("AT_GRUPO_FONTE")))
            .texto(q.text(QStringLiteral("AT_ESPECIFICA_FONTE")))
            .texto(q.text(QStringLiteral("AT_NUMERO_TALAO_ANULADO")))
            .bruto(q.text(QStringLiteral("AT_DATA_TALAO_ANULADO")))
            .bruto(q.text(QStringLiteral("AT_DATA_ANULACAO_TALAO")))
            .bruto(q.text(QStringLiteral("AT_DATA_REFERENCIA")))
            .texto(q.text(QStringLiteral("AT_MODALIDADE")))
            .valor(q.money(QStringLiteral("AT_VALOR_ANULADO")))
            .texto(q.text(QStringLiteral("AT_HISTORICO")));
        linhas << l.str();
        QCoreApplication::processEvents();
    }
    if (linhas.isEmpty())
        return {};
    // A blank folder means the root. For reference "202403" the name is AT202403.DCR, so a second
    // run for the same month writes to the same path.
    const QString arquivo = QDir(p.pasta.trimmed().isEmpty() ? platform::varneoRoot() : p.pasta)
                                .filePath(QStringLiteral("AT") + referencia + QStringLiteral(".DCR"));
    platform::writeAnsiLines(arquivo, linhas);
    return arquivo;
}

// One run for one month. The two month keys are fixed in the constructor and shared by the passes,
// the inserts and the file. The object keeps references to its arguments, so it must not outlive
// them.
class Ajuste {
public:
    // Month 3 of 2024 gives the competence "032024" and the reference "202403". The zero padding
    // matters: the first two characters of the competence are later compared with the month inside
    // receipt numbers.
    Ajuste(platform::Database &db, const PedidoAjusteAnulacoesSim &p, const AndamentoAjusteAnulacoesSim &a)
        : m_db(db), m_p(p), m_a(a),
          m_competencia(QStringLiteral("%1%2").arg(p.mes, 2, 10, QLatin1Char('0')).arg(p.exercicio)),
          m_referencia(QStringLiteral("%1%2").arg(p.exercicio).arg(p.mes, 2, 10, QLatin1Char('0')))
    {
    }

    // The passes stage rows and report their progress, then grava() reads the table back; moving
    // it earlier would leave the later passes out of the file. A refused insert does not keep an
    // equal "W" row already staged for the competence from being written.
    QString executa()
    {
        etapa(QStringLiteral("Anulação de Receita Orçamentária"));
        orcamentarias();
        etapa(QStringLiteral("Talões de Receita Dedutora"));
        dedutoras();
        etapa(QStringLiteral("Anulação Talão Enviado Indevido"));
        indevidos();
        const QString arquivo = grava();
        if (m_a.progresso2)
            m_a.progresso2(100);
        MostraAviso(QStringLiteral("ok"));
        return arquivo;
    }

private:
    // Both callbacks are optional and are tested first, because calling an empty std::function
    // throws.
    void etapa(const QString &texto)
    {
        if (m_a.etapa)
            m_a.etapa(texto);
        if (m_a.progresso1)
            m_a.progresso1(0);
    }

    // Throws the database's refusal.
    void insere(const Anulacao &a)
    {
        // Type "402", send type "W", municipality, exercise and competence come from the run and
        // are the same for each row; the rest comes from the record. The exercise is stored with
        // "00" behind it, 2024 as "202400". The amount is passed as decimal text.
        m_db.exec(QStringLiteral(
                      "INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_COMPETENCIA, "
                      "TPENVIO, AT_MODALIDADE, AT_DATA_REFERENCIA, AT_NUMERO_TALAO_ANULADO, AT_CODIGO_ORGAO, "
                      "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, "
                      "AT_ESPECIFICA_FONTE, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_VALOR_ANULADO, "
                      "AT_HISTORICO) VALUES ('402', :MUN, :EXE, :COMP, 'W', :MOD, :REF, :NUM, :ORG, :UNI, :RUB, "
                      ":COM, :GF, :EF, :DT, :DA, :VAL, :HIS)"),
                  {{QStringLiteral("MUN"), m_p.codigoMunicipioBruto},
                   {QStringLiteral("EXE"), QString::number(m_p.exercicio) + QStringLiteral("00")},
                   {QStringLiteral("COMP"), m_competencia},
                   {QStringLiteral("MOD"), a.modalidade},
                   {QStringLiteral("REF"), a.referencia.isNull() ? m_referencia : a.referencia},
                   {QStringLiteral("NUM"), a.numero},
                   {QStringLiteral("ORG"), a.orgao},
                   {QStringLiteral("UNI"), a.unidade},
                   {QStringLiteral("RUB"), a.rubrica},
                   {QStringLiteral("COM"), a.complemento},
                   {QStringLiteral("GF"), a.grupoFonte},
                   {QStringLiteral("EF"), a.especificaFonte},
                   {QStringLiteral("DT"), a.dataTalao},
                   {QStringLiteral("DA"), a.dataAnulacao},
                   {QStringLiteral("VAL"), a.valor.toDecimalString()},
                   {QStringLiteral("HIS"), a.historico}});
    }

    // Insert for the first two passes. Only a DatabaseError is turned into a message, so one
    // refused row does not stop the pass; another kind of exception leaves it. The receipt number
    // is a separate parameter because dedutoras() shows the number found in SIM_TR401, which may
    // differ from having a number in the record.
    void insereAvisando(const Anulacao &a, const QString &talao)
    {
        try {
            insere(a);
        } catch (const DatabaseError &e) {
            MostraAviso(QStringLiteral("Erro -") + e.message() + QStringLiteral(" - ") + talao);
        }
        QCoreApplication::processEvents();
    }

    // Annulments booked in the accounting. They are read completely, then each is looked up in
    // SIM_TR401, so that the annulment repeats the codes and date under which the receipt was
    // staged there.
    void orcamentarias()
    {
        std::vector<Anulacao> lista;
        {
            // The join with RECEITA_ORC_FONTE yields one row for each funding source of the
            // receipt: one split over two sources is staged twice, told apart by group and
            // specific source. The joins are inner, so a receipt without a source yields nothing.
            platform::Query q(m_db, QStringLiteral(
                                        "SELECT R.REOTALAO, R.REOORGAO, R.REOUNIDADE, R.REOCLASSIFICACAO, "
                                        "R.REODATARECEITA, A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA, "
                                        "S.FONVINCULACAO, S.FONESPECIFICACAO FROM RECEITA_ORC_ANULACAO A JOIN "
                                        "RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD JOIN RECEITA_ORC_FONTE F ON "
                                        "F.ROFRECEITA = R.REOCOD JOIN FONTERECURSO S ON F.ROFFONTE = S.FONCOD WHERE "
                                        "EXTRACT(MONTH FROM A.ROADATA) = :MES ORDER BY A.ROADATA, R.REOTALAO, "
                                        "A.ROACOD, F.ROFCOD"));
            q.bind(QStringLiteral("MES"), m_p.mes).exec();
            while (q.next()) {
                Anulacao a;
                const QString classificacao = q.text(QStringLiteral("REOCLASSIFICACAO"));
                a.numero = q.text(QStringLiteral("REOTALAO"));
                a.orgao = q.text(QStringLiteral("REOORGAO"));
                a.unidade = q.text(QStringLiteral("REOUNIDADE"));
                // The classification is one text holding both parts: "123456789012345" gives the
                // rubric "123456789012" and the complement "345". With 12 characters or fewer the
                // complement is empty.
                a.rubrica = classificacao.left(12);
                a.complemento = classificacao.mid(12, 3);
                a.dataTalao = dataInteira(q.value(QStringLiteral("REODATARECEITA")));
                a.dataAnulacao = dataInteira(q.value(QStringLiteral("ROADATA")));
                a.valor = q.money(QStringLiteral("ROAVALOR"));
                a.historico = RemoveCaracteresInvalidos(q.text(QStringLiteral("ROAJUSTIFICATIVA")));
                a.grupoFonte = q.text(QStringLiteral("FONVINCULACAO"));
                a.especificaFonte = q.text(QStringLiteral("FONESPECIFICACAO"));
                lista.push_back(a);
            }
        }
        // Taken by reference because the lookup overwrites fields of the record before it is
        // inserted.
        for (Anulacao &a : lista) {
            // The rubric is not among the keys; it is one of the values taken from the staged
            // receipt. The funding source is a key, which matches the one row per source read
            // above.
            platform::Query t(m_db, QStringLiteral("SELECT TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
                                                   "TR_DATA_TALAO, TR_CD_RUBRICA_COM, TR_VALOR FROM SIM_TR401 WHERE "
                                                   "TR_CODIGO_ORGAO = :O AND TR_CODIGO_UNIDADE = :U AND "
                                                   "TR_NUMERO_TALAO = :N AND TR_GRUPO_FONTE = :G AND "
                                                   "TR_ESPECIFICA_FONTE = :E"));
            t.bind({{QStringLiteral("O"), a.orgao},
                    {QStringLiteral("U"), a.unidade},
                    {QStringLiteral("N"), a.numero},
                    {QStringLiteral("G"), a.grupoFonte},
                    {QStringLiteral("E"), a.especificaFonte}})
                .exec();
            // Without a staged receipt the accounting's own codes, date and modality "T" stand,
            // and the annulment is still inserted.
            if (t.next()) {
                a.orgao = t.text(QStringLiteral("TR_CODIGO_ORGAO"));
                a.unidade = t.text(QStringLiteral("TR_CODIGO_UNIDADE"));
                a.rubrica = t.text(QStringLiteral("TR_CODIGO_RUBRICA"));
                a.dataTalao = t.integer(QStringLiteral("TR_DATA_TALAO"));
                a.complemento = t.text(QStringLiteral("TR_CD_RUBRICA_COM"));
                // Annulling 100.00 of a receipt staged with 250.00 gives "P"; annulling the whole
                // 250.00 keeps "T".
                if (a.valor != t.money(QStringLiteral("TR_VALOR")))
                    a.modalidade = QStringLiteral("P");
            }
            insereAvisando(a, a.numero);
        }
    }

    // Deduction annulments, which start from bank movements and not from the annulment table. The
    // amount is the movement's, while the codes come from the deduction receipt staged in
    // SIM_TR401.
    void dedutoras()
    {
        struct Movimento {
            qint64 anulacao;
            Currency valor;
        };
        // Loaded completely first, so the movement query is closed before the lookups and inserts
        // below.
        std::vector<Movimento> movimentos;
        {
            // The movements wanted have a debit account, no credit account and a link to a revenue
            // annulment; the three null tests together pick out that direction of entry.
            platform::Query q(m_db, QStringLiteral(
                                        "SELECT MBARECEITAORCANULACAO, MBAVALOR FROM MOV_BANCO WHERE MBASUBTIPOLANC = "
                                        "'F' AND MBACONTADEBITO IS NOT NULL AND MBARECEITAORCANULACAO IS NOT NULL AND "
                                        "MBACONTACREDITO IS NULL AND EXTRACT(MONTH FROM MBADATALANCA) = :MES ORDER "
                                        "BY MBADATALANCA, MBACOD"));
            q.bind(QStringLiteral("MES"), m_p.mes).exec();
            while (q.next())
                movimentos.push_back({q.integer(QStringLiteral("MBARECEITAORCANULACAO")),
                                      q.money(QStringLiteral("MBAVALOR"))});
        }
        for (const Movimento &m : movimentos) {
            Anulacao a;
            platform::Query r(m_db, QStringLiteral("SELECT R.REOTALAO, A.ROADATA, A.ROAJUSTIFICATIVA FROM "
                                                   "RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON A.ROARECEITAORC = "
                                                   "R.REOCOD WHERE R.REOCOD = :C"));
            r.bind(QStringLiteral("C"), m.anulacao).exec();
            if (r.next()) {
                a.numero = r.text(QStringLiteral("REOTALAO"));
                a.dataAnulacao = dataInteira(r.value(QStringLiteral("ROADATA")));
                a.historico = RemoveCaracteresInvalidos(r.text(QStringLiteral("ROAJUSTIFICATIVA")));
            }
            // Used for the warning only. It stays empty when no deduction receipt is found, and a
            // refused insert is then reported without a number.
            QString talao;
            // The number alone is not enough: the rubric must begin with "9", which keeps receipts
            // with other rubrics out even when they carry the same number.
            platform::Query t(m_db, QStringLiteral("SELECT TR_NUMERO_TALAO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                                                   "TR_CODIGO_RUBRICA, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, "
                                                   "TR_DATA_TALAO, TR_CD_RUBRICA_COM FROM SIM_TR401 WHERE "
                                                   "TR_CODIGO_RUBRICA STARTING WITH '9' AND TR_NUMERO_TALAO = :N"));
            t.bind(QStringLiteral("N"), a.numero).exec();
            // When nothing matches, the codes stay empty and the receipt date 0, and the record
            // still goes to the insert.
            if (t.next()) {
                talao = t.text(QStringLiteral("TR_NUMERO_TALAO"));
                a.orgao = t.text(QStringLiteral("TR_CODIGO_ORGAO"));
                a.unidade = t.text(QStringLiteral("TR_CODIGO_UNIDADE"));
                a.rubrica = t.text(QStringLiteral("TR_CODIGO_RUBRICA"));
                a.grupoFonte = t.text(QStringLiteral("TR_GRUPO_FONTE"));
                a.especificaFonte = t.text(QStringLiteral("TR_ESPECIFICA_FONTE"));
                a.dataTalao = t.integer(QStringLiteral("TR_DATA_TALAO"));
                a.complemento = t.text(QStringLiteral("TR_CD_RUBRICA_COM"));
            }
            // The sign is turned: a movement of -50.00 is staged as 50.00, and one of 50.00 as
            // -50.00.
            a.valor = -m.valor;
            insereAvisando(a, talao);
        }
    }

    // Receipts staged in this competence whose number names another month, each annulled for its
    // whole amount. The data comes from SIM_TR401 alone, with no look at the accounting.
    void indevidos()
    {
        std::vector<Anulacao> lista;
        {
            // Characters 3 and 4 of the receipt number are read as its month. In competence
            // "032024" a number such as "24020001" holds "02" and is taken; "24030001" holds "03"
            // and is left.
            platform::Query q(m_db, QStringLiteral("SELECT * FROM SIM_TR401 WHERE TR_COMPETENCIA = :C AND "
                                                   "SUBSTRING(TR_NUMERO_TALAO FROM 3 FOR 2) <> :MM ORDER BY "
                                                   "TR_DATA_TALAO, TR_NUMERO_TALAO"));
            q.bind({{QStringLiteral("C"), m_competencia}, {QStringLiteral("MM"), m_competencia.left(2)}}).exec();
            while (q.next()) {
                Anulacao a;
                a.numero = q.text(QStringLiteral("TR_NUMERO_TALAO"));
                a.orgao = q.text(QStringLiteral("TR_CODIGO_ORGAO"));
                a.unidade = q.text(QStringLiteral("TR_CODIGO_UNIDADE"));
                // Cut to 12 characters because the complement comes from its own column and is
                // joined again when the line is written.
                a.rubrica = q.text(QStringLiteral("TR_CODIGO_RUBRICA")).left(12);
                a.complemento = q.text(QStringLiteral("TR_CD_RUBRICA_COM"));
                a.dataTalao = q.integer(QStringLiteral("TR_DATA_TALAO"));
                // Receipt and annulment share one date, and the reference month below is the
                // receipt's too, so the annulment cancels it in the month where it was reported.
                a.dataAnulacao = a.dataTalao;
                a.referencia = q.text(QStringLiteral("TR_DATA_REFERENCIA"));
                a.valor = q.money(QStringLiteral("TR_VALOR"));
                a.historico = QStringLiteral("Anulação de talão por lançamento indevido");
                a.grupoFonte = q.text(QStringLiteral("TR_GRUPO_FONTE"));
                a.especificaFonte = q.text(QStringLiteral("TR_ESPECIFICA_FONTE"));
                lista.push_back(a);
            }
        }
        for (const Anulacao &a : lista) {
            // Unlike insereAvisando(), a refusal here shows nothing, and the loop goes on with the
            // next receipt.
            try {
                insere(a);
            } catch (const DatabaseError &) {
            }
            QCoreApplication::processEvents();
        }
    }

    // Picks by competence and not by reference month. insere() gives each row the run's
    // competence, so annulments from indevidos() that carry another reference month still reach
    // the file. The null municipality makes each line use its row's own code.
    QString grava()
    {
        return GravaAnulacoes(m_db, QStringLiteral("AT_COMPETENCIA = :C"), {{QStringLiteral("C"), m_competencia}},
                              m_p, m_referencia, QString());
    }

    platform::Database &m_db;
    // Held by reference, not copied: the request and the callbacks belong to the caller for the
    // whole run.
    const PedidoAjusteAnulacoesSim &m_p;
    const AndamentoAjusteAnulacoesSim &m_a;
    const QString m_competencia;
    const QString m_referencia;
};

}

QString AjustaAnulacoesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &pedido,
                           const AndamentoAjusteAnulacoesSim &andamento)
{
    // The temporary lives until executa() has returned, and the arguments it refers to live longer
    // than that.
    return Ajuste(db, pedido, andamento).executa();
}

// Reads the competence's receipts once and goes over the list twice, since the two tests are
// independent: a receipt that is unknown to the accounting and also numbered for another month is
// offered to both passes, with different dates, references and histories.
QString GeraAnulacoesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &p,
                         const std::function<void(const QString &)> &status)
{
    const QString competencia = QStringLiteral("%1%2").arg(p.mes, 2, 10, QLatin1Char('0')).arg(p.exercicio);
    const QString referencia = QStringLiteral("%1%2").arg(p.exercicio).arg(p.mes, 2, 10, QLatin1Char('0'));
    // Needs a value for each named parameter: nine come from a receipt's common set and six are
    // added by the pass. Modality "T" and send type "W" are fixed in the statement. A refusal is
    // swallowed here, so the loops need no handling of their own.
    const auto insere = [&](const platform::Params &valores) {
        try {
            db.exec(QStringLiteral(
                        "INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, "
                        "AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, "
                        "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, "
                        "AT_MODALIDADE, AT_VALOR_ANULADO, AT_HISTORICO, AT_COMPETENCIA, TPENVIO, AT_GRUPO_FONTE, "
                        "AT_ESPECIFICA_FONTE) VALUES ('402', :MUN, :EXE, :ORG, :UNI, :RUB, :COM, :NUM, :DT, :DA, "
                        ":REF, 'T', :VAL, :HIS, :COMP, 'W', :GF, :EF)"),
                    valores);
        } catch (const DatabaseError &) {
        }
        QCoreApplication::processEvents();
    };
    const auto mostra = [&](const QString &texto) {
        if (status)
            status(texto);
    };
    // The parameters that both passes use unchanged are prepared in comuns; the other fields stay
    // separate because each pass forms its own value from them or tests them.
    struct Talao {
        platform::Params comuns;
        QString numero;
        QString classificacao;
        QString rubrica;
        QString municipio;
        QString exercicio;
        qint64 data = 0;
        QString referencia;
    };
    // Filled completely before the loops, which query and insert on the same database.
    std::vector<Talao> taloes;
    {
        platform::Query q(db, QStringLiteral("SELECT * FROM SIM_TR401 WHERE TR_COMPETENCIA = :C ORDER BY "
                                             "TR_DATA_TALAO, TR_NUMERO_TALAO"));
        q.bind(QStringLiteral("C"), competencia).exec();
        while (q.next()) {
            Talao t;
            t.numero = q.text(QStringLiteral("TR_NUMERO_TALAO"));
            t.rubrica = q.text(QStringLiteral("TR_CODIGO_RUBRICA"));
            // Rubric and complement are joined again to compare with REOCLASSIFICACAO, which holds
            // both in one text.
            t.classificacao = t.rubrica + q.text(QStringLiteral("TR_CD_RUBRICA_COM"));
            t.municipio = q.text(QStringLiteral("TR_CODIGO_MUNICIPIO"));
            t.exercicio = q.text(QStringLiteral("TR_EXERCICIO"));
            t.data = q.integer(QStringLiteral("TR_DATA_TALAO"));
            t.referencia = q.text(QStringLiteral("TR_DATA_REFERENCIA"));
            t.comuns = {{QStringLiteral("ORG"), q.text(QStringLiteral("TR_CODIGO_ORGAO"))},
                        {QStringLiteral("UNI"), q.text(QStringLiteral("TR_CODIGO_UNIDADE"))},
                        {QStringLiteral("COM"), q.text(QStringLiteral("TR_CD_RUBRICA_COM"))},
                        {QStringLiteral("NUM"), t.numero},
                        {QStringLiteral("DT"), t.data},
                        {QStringLiteral("VAL"), q.money(QStringLiteral("TR_VALOR")).toDecimalString()},
                        {QStringLiteral("COMP"), competencia},
                        {QStringLiteral("GF"), q.text(QStringLiteral("TR_GRUPO_FONTE"))},
                        {QStringLiteral("EF"), q.text(QStringLiteral("TR_ESPECIFICA_FONTE"))}};
            taloes.push_back(t);
        }
    }
    // Receipts the accounting does not hold: annulled in full on the competence's first day.
    for (const Talao &t : taloes) {
        QCoreApplication::processEvents();
        // Number and classification must both match: a receipt known under the same number but
        // another classification counts as not held and is annulled.
        if (db.exists(QStringLiteral("SELECT 1 FROM RECEITA_ORC WHERE REOTALAO = :N AND REOCLASSIFICACAO = :C"),
                      {{QStringLiteral("N"), t.numero}, {QStringLiteral("C"), t.classificacao}}))
            continue;
        mostra(QStringLiteral("Anulação Talão Enviado Indevido - ") + t.numero);
        platform::Params v = t.comuns;
        // This pass repeats the receipt's own municipality, exercise and full rubric. For
        // reference "202403" the annulment date becomes 20240301.
        v.insert(v.end(), {{QStringLiteral("MUN"), t.municipio},
                           {QStringLiteral("EXE"), t.exercicio},
                           {QStringLiteral("RUB"), t.rubrica},
                           {QStringLiteral("DA"), (referencia + QStringLiteral("01")).toLongLong()},
                           {QStringLiteral("REF"), referencia},
                           {QStringLiteral("HIS"), QStringLiteral("Ajuste da receita nesta data")}});
        insere(v);
    }
    // Receipts numbered for another month: annulled in full on their own date and reference.
    for (const Talao &t : taloes) {
        // Positions count from zero here, so mid(2, 2) reads characters 3 and 4, the same ones as
        // the SUBSTRING in indevidos(). For competence "032024" the number "24030001" is skipped.
        if (t.numero.mid(2, 2) == competencia.left(2))
            continue;
        mostra(QStringLiteral("Anulação de Receita Orçamentária - ") + t.numero);
        platform::Params v = t.comuns;
        // Here municipality and exercise come from the request, the latter with "00" behind it,
        // and the rubric is cut to 12 characters. The receipt's own reference month is kept.
        v.insert(v.end(), {{QStringLiteral("MUN"), p.codigoMunicipioBruto},
                           {QStringLiteral("EXE"), QString::number(p.exercicio) + QStringLiteral("00")},
                           {QStringLiteral("RUB"), t.rubrica.left(12)},
                           {QStringLiteral("DA"), t.data},
                           {QStringLiteral("REF"), t.referencia},
                           {QStringLiteral("HIS"), QStringLiteral("Anulação de talão por lançamento indevido")}});
        insere(v);
    }
    // Rows are chosen by reference month, so an annulment staged above under another month stays
    // in the table and out of this file. Passing the request's municipality replaces the code
    // stored in the rows.
    const QString arquivo = GravaAnulacoes(db, QStringLiteral("AT_DATA_REFERENCIA = :R"),
                                           {{QStringLiteral("R"), referencia}}, p, referencia, p.codigoMunicipioBruto);
    MostraAviso(QStringLiteral("Arquivo Gerado"));
    return arquivo;
}
