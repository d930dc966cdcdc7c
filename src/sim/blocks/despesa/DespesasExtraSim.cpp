/*
 * Stages extra-budget expenses (kind 614) and their reversals (615), for the monthly sends and the
 * audits. Each writer is a description: a source query, column rules, a check before staging and a
 * translation of the database's refusals into findings. The sources join extra-budget movements
 * and payments of remains to pay in one result, and PASSO tells each row's origin to the rules
 * that follow. The monthly reversals take their bank data from the staged 614 rows, so those must
 * be staged first; the audit reversals read the movement itself. The 2009 and audit forms start
 * from another description and replace parts of it.
 */
#include "DespesasExtraSim.h"

#include "platform/Database.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"

#include <memory>

namespace {

// The values are the PASSO literals of the source queries: 1 in the first half of each union, 2 in
// the second. A change here has to be made in the SQL as well.
enum Ramo { Extra = 1, Restos = 2 };

const QString Tabela614 = QStringLiteral("614-Despesa Extra");
const QString Tabela614Restos = QStringLiteral("614-Pag Restos a Pagar");
const QString Tabela615 = QStringLiteral("615-Despesa Extra");

// Needs a source that selects PASSO; the refusal handlers, which get the query and not the row,
// call this form.
int ramo(const platform::Query &o)
{
    return int(o.integer(QStringLiteral("PASSO")));
}

// Goes through the row's source query, so it holds for the row the query stands on.
int ramo(const RegistroSim &r)
{
    return ramo(*r.origem());
}

// The layout of 2010 (the older window's competences before 2011).
bool layout2010(const PerfilSim &perfil)
{
    // For example {2009, false} and {2010, false} give true, {2011, false} gives false, and a
    // profile per governo gives false whatever its exercise.
    return !perfil.porGoverno && perfil.exercicio <= 2010;
}

// The creditor, the interest and the payment's own competence, and from 2016
// the last three of them in the line.
bool layout2016(const PerfilSim &perfil)
{
    // An older-window profile of 2011 to 2015 fails both this test and layout2010: it has the
    // additional columns, but three of them are staged outside the line.
    return perfil.porGoverno || perfil.exercicio >= 2016;
}

// Turns a null into an empty text. The calls with a column name and a second argument are
// elemento::texto; this overload takes a single value.
QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// --- 614 ------------------------------------------------------------------------

// porUnidade keeps both sources to the organ and unit bound as :AUDORGAO1,
// :AUDUNIDADE1 (movements) and :AUDORGAO2, :AUDUNIDADE2 (remains).
QString fonteDespesas(const PerfilSim &perfil, bool porUnidade = false)
{
    // The layout of 2010 has no creditor column and keeps a payment whose person is missing. The
    // other layouts stage the creditor, and their inner join leaves such a payment out of the
    // source altogether, with no finding.
    const QString pessoa = layout2010(perfil) ? QStringLiteral(" LEFT JOIN PESSOA P") : QStringLiteral(" JOIN PESSOA P");
    const auto governo = [&](const char *orgao, const char *unidade) {
        // Organ and unit are compared joined, so '01' and '02' have to meet '0102' in the
        // registry. The join also restricts the source to the units of the governo bound as
        // :PGOVUFS; without a governo the text is empty and no unit is filtered here.
        return perfil.porGoverno
            ? QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON %1 || %2 = U.UNDCODORGAO || U.UNDCODIGO "
                             "AND U.UNDSIMINDIVIDUAL = :PGOVUFS")
                  .arg(QLatin1String(orgao), QLatin1String(unidade))
            : QString();
    };
    // The two halves match by position: a column added to one needs its counterpart at the same
    // place in the other, and the typed null casts fill what one side lacks. The names come from
    // the first half. SEQ restarts at 1 in each half and becomes the line number of the findings;
    // ordering by PASSO and SEQ puts the movements before the remains and keeps the rows in step
    // with that numbering.
    return QStringLiteral(
               "SELECT 1 AS PASSO, ROW_NUMBER() OVER (ORDER BY M.MOEPROCESSODESPESA, M.MOECOD) AS SEQ, "
               "M.MOECOD AS CHAVE, M.MOEORGAO AS ORGAO, M.MOEUNIDADE AS UNIDADE, C.CEOCOD AS CONTAEXTRA, "
               "CAST(NULL AS INTEGER) AS EXERCICIORP, M.MOEPROCESSODESPESA AS DOCUMENTO, M.MOEDATA AS DATADESPESA, "
               "M.MOEVALOR AS VALOR, M.MOEVALORPRINCIPAL AS PRINCIPAL, M.MOEJUROSEMULTA AS JUROS, "
               "M.MOECOMPETENCIA AS COMPETENCIA, P.PESNOME AS CREDOR, CAST(NULL AS VARCHAR(1)) AS STATUS, "
               "(SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBACODRECDESEXT = M.MOECOD) AS TOTALBANCO, "
               "(SELECT SUM(R.REOVALOR) FROM RECEITA_ORC R WHERE R.REOMOVIMENTOEXTRA = M.MOECOD) AS RETENCAOORC, "
               "(SELECT SUM(X.MOEVALOR) FROM MOVIMENTO_EXTRA X WHERE X.MOEMOVIMENTOEXTRA = M.MOECOD) AS RETENCAOEXTRA "
               "FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C ON M.MOECONTAEXTRA = C.CEOCODIGOSEQ")
        + pessoa + QStringLiteral(" ON M.MOEPESSOA = P.PESCOD") + governo("M.MOEORGAO", "M.MOEUNIDADE")
        + QStringLiteral(" WHERE EXTRACT(MONTH FROM M.MOEDATA) = :MES1 AND M.MOEPROCESSODESPESA <> '' ")
        + (porUnidade ? QStringLiteral("AND M.MOEORGAO = :AUDORGAO1 AND M.MOEUNIDADE = :AUDUNIDADE1 ") : QString())
        + QStringLiteral("UNION ALL "
                         "SELECT 2, ROW_NUMBER() OVER (ORDER BY R.RPGCOD), R.RPGCOD, E.RPEORGAOATUAL, E.RPEUNIDADEATUAL, "
                         "CAST(NULL AS INTEGER), E.RPEEXERCICIO, R.RPGDOC, R.RPGDATA, R.RPGVALOR, R.RPGVALORPRINCIPAL, "
                         "R.RPGJUROSEMULTA, R.RPGCOMPETENCIA, P.PESNOME, R.RPGSTATUS, CAST(NULL AS NUMERIC(18,4)), "
                         "CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)) "
                         "FROM RPPAGAMENTO R JOIN RPEMPENHO E ON R.RPGRPEMPENHO = E.RPECOD")
        + pessoa + QStringLiteral(" ON E.RPEPESSOA = P.PESCOD") + governo("E.RPEORGAOATUAL", "E.RPEUNIDADEATUAL")
        + QStringLiteral(" WHERE EXTRACT(MONTH FROM R.RPGDATA) = :MES2")
        + (porUnidade ? QStringLiteral(" AND E.RPEORGAOATUAL = :AUDORGAO2 AND E.RPEUNIDADEATUAL = :AUDUNIDADE2")
                      : QString())
        + QStringLiteral(" ORDER BY 1, 2");
}

struct BancoDespesa {
    // Stays false when no bank movement exists, which the other fields cannot tell, since they are
    // then filled by the placeholder and default rules.
    bool achado = false;
    ContaBancariaSim conta;
    QString documento, tipo;
};

// The payment's first bank movement by key, with the placeholder, document
// and type rules. The 2009 layout keeps only the digits of the number and its
// digit together; the later ones those of the number, then the digit.
// The first bank movement of a payment (its key in the column given), with
// its account and agency: AGEBANCO, AGENUMERO, AGEDV, CONNUMERO, CONDV,
// MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO; empty when none. Looked up per
// payment, or (deTodos) those of every payment read once per writer.
const QVariantList &movimentoBancoDe(ExecucaoRegistroSim &e, const QString &coluna, const QVariant &chave,
                                     bool deTodos = false)
{
    // Shared by both lookups, which differ in what surrounds it. The readers take the values by
    // position, AGEBANCO at 0 to MBATIPDOCUMENTO at 7, so a new column belongs at the end.
    const QString movimento =
        QStringLiteral("A.AGEBANCO, A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV, M.MBANUMDOCUMENTO, M.MBADIGITO, "
                       "M.MBATIPDOCUMENTO FROM MOV_BANCO M JOIN CONTA C ON M.MBACONTACREDITO = C.CONCOD "
                       "JOIN AGENCIA A ON C.CONAGENCIA = A.AGECOD WHERE M.%1 ");
    // Ordering by the key and then by MBACOD puts the lowest MBACOD of each payment first, the
    // same movement that the lookup per payment picks with FIRST 1.
    if (deTodos)
        return e.procuraPorChave(
            (QStringLiteral("SELECT M.%1, ") + movimento + QStringLiteral("IS NOT NULL ORDER BY M.%1, M.MBACOD")).arg(coluna),
            {}, chave);
    return e.procura((QStringLiteral("SELECT FIRST 1 ") + movimento + QStringLiteral("= :K ORDER BY M.MBACOD")).arg(coluna),
                     {{QStringLiteral("K"), chave}});
}

// Collects the bank data of one payment in three steps: the movement found, the placeholder for
// bank or type 9, then the defaults for document and type. It is asked again for each bank column
// and by the checks, so it must give the same answer for the same row and flag.
BancoDespesa bancoDe(ExecucaoRegistroSim &e, const RegistroSim &r, bool documento2009 = false)
{
    // CHAVE holds the key of a movement or of a remains payment, depending on the source. The same
    // number can occur in both tables, so the column searched has to follow the branch.
    const QString coluna = ramo(r) == Extra ? QStringLiteral("MBACODRECDESEXT") : QStringLiteral("MBARPPAGAMENTO");
    const QVariant chave = r.valorCampo(QStringLiteral("CHAVE"));
    const QVariantList &l = movimentoBancoDe(e, coluna, chave, documento2009);
    BancoDespesa b;
    b.achado = !l.isEmpty();
    if (b.achado) {
        b.conta = ContaBancariaSimDe(l[0], l[1], l[2], l[3], l[4]);
        // For a number 12.345 with digit X, the 2009 form filters both together and gives 12345;
        // the later form filters the number alone and gives 12345X.
        b.documento = documento2009 ? SoNumeros(texto(l[5]).trimmed() + texto(l[6]).trimmed())
                                    : SoNumeros(texto(l[5]).trimmed()) + texto(l[6]).trimmed();
        b.tipo = texto(l[7]);
    } else {
        // Without a movement the account is built from null values, and type and document stay
        // empty until the rules below fill them: the type becomes 2 and the document the payment's
        // own, unless the bank reads 0999.
        b.conta = ContaBancariaSimDe({}, {}, {}, {}, {});
    }
    // Comes before the two rules below because it can change the type: a type 1 movement at bank
    // 0999 becomes type 9 here and so loses its bank document to the payment's number.
    if (b.tipo == QLatin1String("9") || b.conta.banco == QLatin1String("0999")) {
        b.tipo = QStringLiteral("9");
        b.conta = {QStringLiteral("9999"), QStringLiteral("999999"), QStringLiteral("9999999999")};
    }
    // Only a type 1 movement keeps the bank's document number; the others carry the payment's own.
    if (b.tipo != QLatin1String("1"))
        b.documento = r.campo(QStringLiteral("DOCUMENTO"));
    // The empty type needs its own test, because contains is true for an empty text. A type 3, for
    // instance, is not in the list and goes out as 2.
    if (b.tipo.isEmpty() || !QStringLiteral("129").contains(b.tipo))
        b.tipo = QStringLiteral("2");
    return b;
}

// Makes a text column from one part of the bank data. parte is a plain function pointer, so the
// lambdas passed must capture nothing. The bank columns of one description need the same
// documento2009, or a row would mix the rules of two layouts.
ElementoSim colunaBanco(const QString &coluna, QString (*parte)(const BancoDespesa &), bool documento2009 = false)
{
    return elemento::texto(coluna, [parte, documento2009](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        return parte(bancoDe(e, r, documento2009));
    });
}

// The findings of the value and bank checks, then the older window's unit
// test; semIndividual tells whether the unit has no UNDSIMINDIVIDUAL (or no row).
bool verificaDespesa(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r, bool &semIndividual)
{
    // The flag is shared with the accumulation key and still holds the previous row's answer, so
    // it is cleared before any return.
    semIndividual = false;
    const platform::Query &o = *r.origem();
    const int n = int(o.integer(QStringLiteral("SEQ")));
    const QString documento = r.campo(QStringLiteral("DOCUMENTO"));
    if (ramo(r) == Extra) {
        const Currency valor = o.money(QStringLiteral("VALOR"));
        // The later layouts compare the bank total with the net amount: a value of 100,00 with
        // retentions of 10,00 and 5,00 expects 85,00 in the bank. The layout of 2010 expects the
        // full 100,00.
        const Currency liquido = layout2010(perfil)
            ? valor
            : valor - o.money(QStringLiteral("RETENCAOORC")) - o.money(QStringLiteral("RETENCAOEXTRA"));
        const Currency banco = o.money(QStringLiteral("TOTALBANCO"));
        // The amounts are compared as formatted texts, so a difference the format does not show
        // raises nothing. The finding carries SEQ - 1, which is 0 for the first movement, whereas
        // the bank finding below carries SEQ itself.
        if (liquido.formatBr() != banco.formatBr())
            e.achado({layout2010(perfil) ? OcorrenciaAviso : OcorrenciaErro, Tabela614,
                      layout2010(perfil) ? QStringLiteral("Despesa Extra") : QStringLiteral("Lançamento Finaceiro"),
                      QString(),
                      QStringLiteral("Valor do lançamento finaceiro (") + banco.formatBr()
                          + QStringLiteral(" )difere do valor do Pagamento menos retenções"),
                      liquido.formatBr(), documento, n - 1});
        // The severities are the reverse of the value check's: a missing bank movement is an error
        // in the layout of 2010 and a warning later, while a differing value is a warning in 2010
        // and an error later.
        if (!bancoDe(e, r).achado)
            e.achado({layout2010(perfil) ? OcorrenciaErro : OcorrenciaAviso, Tabela614, QStringLiteral("Despesa Extra"),
                      QStringLiteral("Conta Bancária"), QStringLiteral("Pagamento extra sem movimentação bancária"),
                      QString(), documento, n});
    } else if (r.campo(QStringLiteral("STATUS")) == QLatin1String("F")) {
        // A remains payment is reported for its status F alone; neither its value nor its bank
        // movement is compared here.
        e.achado({OcorrenciaAviso, QStringLiteral("614-Restos a Pagar"), QStringLiteral("Restos a Pagar"),
                  QStringLiteral("Conta Bancária"), QStringLiteral("Pagamento de restos a pagar com erros"), QString(),
                  documento, n});
    }
    // Per governo the source has already joined the unit, so no test is needed and semIndividual
    // stays false.
    if (perfil.porGoverno)
        return true;
    // Reads the staged organ and unit columns, so these must have been worked out before the check
    // runs.
    const QVariantList &u = e.procura(
        QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO || UNDCODIGO = :U"),
        {{QStringLiteral("U"), r.text(QStringLiteral("XD_CODIGO_ORGAO")) + r.text(QStringLiteral("XD_CODIGO_UNIDADE"))}});
    semIndividual = u.isEmpty() || u[0].isNull();
    // Only a UNDSIMINDIVIDUAL of 2 gives false. A missing unit or a null passes through the first
    // operand, which also keeps u[0] from being read on an empty list. The findings above are
    // logged before this test, so a row that fails it leaves them all the same.
    return semIndividual || u[0].toInt() != 2;
}

// Chooses the finding by searching the database's message for the kind or name of the constraint,
// so the names tested here must match those of the tables. The tests run from the specific to the
// general, and a message that none recognises is reported with its own text.
std::optional<AchadoSim> recusaDespesa(const PerfilSim &perfil, const platform::Query &o, const ColunasSim &c,
                                       const QString &textoBanco)
{
    const int n = int(o.integer(QStringLiteral("SEQ")));
    const auto col = [&](const char *nome) { return TextoColunaSim(c, QString::fromLatin1(nome)); };
    const QString conta = col("XD_CONTAEXTRA");
    // Remains are settled first: of their refusals only a foreign key gets a text of its own, and
    // a duplicate key is reported with the database's message.
    if (ramo(o) == Restos) {
        if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
            return AchadoSim{OcorrenciaErro, Tabela614Restos, QStringLiteral("Contas Extra"), QString(),
                             QStringLiteral("Registro não localizado na Tabela Contas Extra"), conta, conta, n};
        return AchadoSim{OcorrenciaErro, Tabela614Restos, QStringLiteral("Pag Restos a Pagar"), QString(), textoBanco,
                         QString(), o.text(QStringLiteral("DOCUMENTO")), n};
    }
    const QString caixa = col("XD_NUM_DOC_CAIXA");
    // The account and bank columns of the refused row, joined by hyphens, let the duplicate be
    // found again.
    const QString dados = QStringList{conta, col("XD_NUM_BANCO"), col("XD_NUM_AGENCIA"), col("XD_NUM_CONTA"),
                                      col("XD_DOC_BANCARIO")}
                              .join(QStringLiteral(" - "));
    const QString contasExtra = QStringLiteral("Contas Extra");
    const QString semConta = QStringLiteral("Registro não localizado na Tabela Contas Extra");
    if (textoBanco.contains(QStringLiteral("PRIMARY")))
        return AchadoSim{OcorrenciaErro, Tabela614, QStringLiteral("Despesa Extra"), QString(),
                         layout2010(perfil)
                             ? QStringLiteral("Registro já Existe no Banco")
                             : QStringLiteral("Nº de documento bancário já utilizado em competências anteriores"),
                         dados, caixa, n};
    // The layout of 2010 takes any foreign key refusal to mean a missing extra account. The later
    // layouts go by constraint name to tell the budget unit from the account; a foreign key with
    // another name falls through to the general finding.
    if (layout2010(perfil)) {
        if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
            return AchadoSim{OcorrenciaErro, Tabela614, contasExtra, QString(), semConta, conta, conta, n};
    } else if (textoBanco.contains(QStringLiteral("FK_SIM_XD614_1"))) {
        return AchadoSim{OcorrenciaErro, Tabela614, QStringLiteral("Unidades Orçamentárias"), QString(),
                         QStringLiteral("U.O. não localizada na Tabela Unidades Orçamentárias"),
                         col("XD_CODIGO_ORGAO") + u'-' + col("XD_CODIGO_UNIDADE"), caixa, n};
    } else if (textoBanco.contains(QStringLiteral("FK_SIM_XD614_2"))) {
        return AchadoSim{OcorrenciaErro, Tabela614, contasExtra, QString(), semConta, conta, caixa, n};
    }
    // Reached by the refusals of a movement that none of the tests above claimed. The second
    // occurrence is the source's document, as no column is known to be at fault.
    return AchadoSim{OcorrenciaErro, Tabela614, QStringLiteral("Despesa Extra"), QString(), textoBanco, QString(),
                     o.text(QStringLiteral("DOCUMENTO")), n};
}

// The findings' labels of the 2009 layout's two sources, by send: the
// monthly send's, and the audit's (each row's table named by the record).
struct Rotulos2009 {
    QString valorTabela, valorRelacao;   // the movement's value against its bank movements
    QString extra;                       // any other finding of a movement
    QString restosOcorrencia, restosTabela;   // a remains payment marked with errors
    QString restosRecusa;                // a refused remains payment
};

const Rotulos2009 &rotulos2009(bool auditoria)
{
    // Both sets are filled by position, so the values must follow the order of the members: the
    // value check's two, the movement's, the two of a payment with errors, and last the refusal's.
    // They are static, and the reference returned stays valid for the lambdas that use it later.
    static const Rotulos2009 mensal{QStringLiteral("Notas de Pagamento"), QStringLiteral("Notas de Pagamento"),
                                    QStringLiteral("Despesa Extra"),      OcorrenciaErro,
                                    QStringLiteral("Restos a Pagar"),     QStringLiteral("Pag Restos a Pagar")};
    // Apart from the table names, the audit differs in severity: a remains payment marked with
    // errors is a warning here and an error in the monthly send.
    static const Rotulos2009 doAuditoria{Tabela614,          QStringLiteral("Despesa Extra"),
                                         Tabela614,          OcorrenciaAviso,
                                         QStringLiteral("614-Restos a Pagar"), Tabela614Restos};
    return auditoria ? doAuditoria : mensal;
}

// The 2009 checks: the movement's value against its bank movements (a
// warning of the row before), a movement without one, a remains payment
// marked with errors; every row is staged.
bool verificaDespesa2009(ExecucaoRegistroSim &e, RegistroSim &r, const Rotulos2009 &rotulos)
{
    const platform::Query &o = *r.origem();
    const int n = int(o.integer(QStringLiteral("SEQ")));
    const QString documento = r.campo(QStringLiteral("DOCUMENTO"));
    if (ramo(r) == Extra) {
        // The full value is compared, with no retention taken off, and again as formatted text:
        // 100,00 against a bank total of 85,00 gives a warning whatever was retained.
        const QString valor = o.money(QStringLiteral("VALOR")).formatBr();
        const QString banco = o.money(QStringLiteral("TOTALBANCO")).formatBr();
        if (valor != banco)
            e.achado({OcorrenciaAviso, rotulos.valorTabela, rotulos.valorRelacao, QString(),
                      QStringLiteral("Valor do lançamento finaceiro (") + banco
                          + QStringLiteral(" )difere do valor do Pagamento menos retenções"),
                      valor, documento, n - 1});
        // Passes true as the 2009 columns do, so the check and the staged bank data come from the
        // same lookup.
        if (!bancoDe(e, r, true).achado)
            e.achado({OcorrenciaErro, rotulos.extra, QStringLiteral("Despesa Extra"), QStringLiteral("Conta Bancária"),
                      QStringLiteral("Pagamento extra sem movimentação bancária"), QString(), documento, n});
    } else if (r.campo(QStringLiteral("STATUS")) == QLatin1String("F")) {
        e.achado({rotulos.restosOcorrencia, rotulos.restosTabela, QStringLiteral("Restos a Pagar"),
                  QStringLiteral("Conta Bancária"), QStringLiteral("Pagamento de restos a pagar com erros"), QString(),
                  documento, n});
    }
    // No row is held back: the findings are logged and staging goes on, without the unit test of
    // verificaDespesa.
    return true;
}

// The 2009 counterpart of recusaDespesa, with the table names taken from the labels of the send.
// It has no constraint names to go by: any foreign key refusal is put down to the extra account.
std::optional<AchadoSim> recusaDespesa2009(const platform::Query &o, const ColunasSim &c, const QString &textoBanco,
                                           const Rotulos2009 &rotulos)
{
    const int n = int(o.integer(QStringLiteral("SEQ")));
    const auto col = [&](const char *nome) { return TextoColunaSim(c, QString::fromLatin1(nome)); };
    const QString conta = col("XD_CONTAEXTRA");
    const QString documento = o.text(QStringLiteral("DOCUMENTO"));
    const QString contasExtra = QStringLiteral("Contas Extra");
    const QString semConta = QStringLiteral("Registro não localizado na Tabela Contas Extra");
    // Remains have no branch for a duplicate key, so that refusal is reported with the database's
    // text.
    if (ramo(o) == Restos) {
        const QString restos = QStringLiteral("Pag Restos a Pagar");
        if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
            return AchadoSim{OcorrenciaErro, rotulos.restosRecusa, contasExtra, QString(), semConta, conta, conta, n};
        return AchadoSim{OcorrenciaErro, rotulos.restosRecusa, restos, QString(), textoBanco, QString(), documento, n};
    }
    const QString extra = QStringLiteral("Despesa Extra");
    // The duplicate names the account and bank columns as the first occurrence and the document as
    // the second; the foreign key finding below repeats the account in both.
    if (textoBanco.contains(QStringLiteral("PRIMARY")))
        return AchadoSim{OcorrenciaErro, rotulos.extra, extra, QString(), QStringLiteral("Registro já Existe no Banco"),
                         QStringList{conta, col("XD_NUM_BANCO"), col("XD_NUM_AGENCIA"), col("XD_NUM_CONTA"),
                                     col("XD_DOC_BANCARIO")}
                             .join(QStringLiteral(" - ")),
                         documento, n};
    if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
        return AchadoSim{OcorrenciaErro, rotulos.extra, contasExtra, QString(), semConta, conta, conta, n};
    return AchadoSim{OcorrenciaErro, rotulos.extra, extra, QString(), textoBanco, QString(), documento, n};
}

// --- 615 ------------------------------------------------------------------------

QString fonteEstornos(const PerfilSim &perfil)
{
    // A movement carries its own organ and unit, so the governo's filter joins the registry
    // directly.
    const QString governoExtra = perfil.porGoverno
        ? QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON M.MOEORGAO || M.MOEUNIDADE = U.UNDCODORGAO || U.UNDCODIGO "
                         "AND U.UNDSIMINDIVIDUAL = :PGOVUFS")
        : QString();
    // A remains payment has no unit of its own in this query; it is reached through the
    // commitment, and that join is added only when the filter needs it.
    const QString governoRestos = perfil.porGoverno
        ? QStringLiteral(" JOIN RPEMPENHO E ON R.RPGRPEMPENHO = E.RPECOD JOIN UNIDADEORCAMENTARIA U ON "
                         "E.RPEORGAOATUAL || E.RPEUNIDADEATUAL = U.UNDCODORGAO || U.UNDCODIGO "
                         "AND U.UNDSIMINDIVIDUAL = :PGOVUFS")
        : QString();
    // Takes the reversals up to the competence's month, not just those in it: a run for March
    // reads January to March, so one entered late is still picked up. Those staged by an earlier
    // run are refused by their key and passed over without a finding. The remains have an empty
    // ORDEM and are sorted by the reversal's key, after all the movements.
    return QStringLiteral("SELECT 1 AS PASSO, M.MOEPROCESSODESPESA AS ORDEM, A.MEACOD AS ESTORNO, M.MOECOD AS CHAVE, "
                          "M.MOEPROCESSODESPESA AS DOCUMENTO, A.MEADATA AS DATAESTORNO, A.MEARESPONSAVEL AS CONTADOR, "
                          "A.MEAJUSTIFICATIVA AS JUSTIFICATIVA FROM MOVIMENTO_EXTRA_ANULACAO A "
                          "JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
                          "JOIN CONTAS_EXTRAORC C ON M.MOECONTAEXTRA = C.CEOCODIGOSEQ")
        + governoExtra
        + QStringLiteral(" WHERE M.MOEPROCESSODESPESA <> '' AND EXTRACT(MONTH FROM A.MEADATA) <= :MES1 "
                         "UNION ALL "
                         "SELECT 2, '', X.RPECOD, R.RPGCOD, R.RPGDOC, X.RPEDATA, X.RPERESPONSAVEL, X.RPEJUSTIFICATIVA "
                         "FROM RPPAGAMENTOESTORNO X JOIN RPPAGAMENTO R ON X.RPERPPAGAMENTO = R.RPGCOD")
        + governoRestos + QStringLiteral(" WHERE EXTRACT(MONTH FROM X.RPEDATA) <= :MES2 ORDER BY 1, 2, 3");
}

// The expense row a reversal names: the first staged under its document
// number (any competence and governo), empty when none.
const QVariantList &despesaDe(ExecucaoRegistroSim &e, const QString &documento)
{
    // Reads what the 614 writer has staged, so that writer has to run first. Several rows can
    // share a document number; ordering by the record's physical position settles which one is
    // taken. The callers read the result by position, 0 for the organ to 6 for the bank document.
    return e.procura(QStringLiteral("SELECT FIRST 1 XD_CODIGO_ORGAO, XD_CODIGO_UNIDADE, XD_CONTAEXTRA, XD_NUM_BANCO, "
                                    "XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO FROM SIM_XD614 "
                                    "WHERE XD_NUM_DOC_CAIXA = :D ORDER BY RDB$DB_KEY"),
                     {{QStringLiteral("D"), documento}});
}

// Copies one column of the reversed expense; posicao is its place in the select list of despesaDe.
// Position 2, the extra account, is numeric and becomes 0 when the expense is missing or its
// account null, while the other positions become an empty text.
ElementoSim colunaDespesa(const QString &coluna, int posicao, FormaLinhaSim forma = FormaLinhaSim::Texto)
{
    ElementoSim e = elemento::texto(coluna, [posicao](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
        const QVariantList &d = despesaDe(x, r.campo(QStringLiteral("DOCUMENTO")));
        if (posicao == 2)
            return d.isEmpty() || d[2].isNull() ? qint64(0) : d[2].toLongLong();
        return d.isEmpty() ? QString() : texto(d[posicao]);
    });
    e.forma = forma;
    // The element was made as a text; the account returns a number, so its type is changed to go
    // with it.
    if (posicao == 2)
        e.tipo = TipoElementoSim::Original;
    return e;
}

// The sum of the register: the expense rows that match a reversal's bank data.
struct SomaEstornos {
    // Holds the sum for the row last given to linha; valor reads it, so linha has to run first for
    // each row.
    Currency linha;
};

} // namespace

// Assembles the 614 writer for the monthly layouts. The column list grows with the profile: the
// base columns for all, four more after the layout of 2010, and the governo column last when there
// is one. DescricaoDespesasExtra2009XD614 builds on the result and finds the bank columns by name,
// so renaming one here would leave its 2009 rule unapplied.
DescricaoRegistroSim DescricaoDespesasExtraXD614(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("614"), perfil);
    const QString fonte = fonteDespesas(perfil);
    // Each half of the union has a month parameter of its own, and both get the competence's
    // month.
    d.origem = [fonte](const SimContexto &ctx) -> ConsultaSim {
        const int mes = ctx.mesCompetencia().toInt();
        return {fonte, {{QStringLiteral("MES1"), mes}, {QStringLiteral("MES2"), mes}}};
    };
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("XD"), QStringLiteral("614"));
    acrescenta(
        e,
        {exercicio(QStringLiteral("XD_EXERCICIO")),
         texto(QStringLiteral("XD_CODIGO_ORGAO"), QStringLiteral("ORGAO")),
         texto(QStringLiteral("XD_CODIGO_UNIDADE"), QStringLiteral("UNIDADE")),
         // A remains-to-pay payment: 10000 (a câmara 20000) followed by the commitment's exercise.
         numero(QStringLiteral("XD_CONTAEXTRA"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                    // A movement uses its registered account. For a remains payment of exercise
                    // 2009 the texts are joined, not added: 10000 and 2009 give 100002009, and for
                    // entity type 2 the result is 200002009.
                    if (ramo(r) == Extra)
                        return r.origem()->integer(QStringLiteral("CONTAEXTRA"));
                    const QString base =
                        x.contexto().TipoEntidadeSim == 2 ? QStringLiteral("20000") : QStringLiteral("10000");
                    return (base + r.campo(QStringLiteral("EXERCICIORP"))).toLongLong();
                })),
         colunaBanco(QStringLiteral("XD_NUM_BANCO"), [](const BancoDespesa &b) { return b.conta.banco; }),
         colunaBanco(QStringLiteral("XD_NUM_AGENCIA"), [](const BancoDespesa &b) { return b.conta.agencia; }),
         colunaBanco(QStringLiteral("XD_NUM_CONTA"), [](const BancoDespesa &b) { return b.conta.conta; }),
         colunaBanco(QStringLiteral("XD_DOC_BANCARIO"), [](const BancoDespesa &b) { return b.documento; }),
         anoMes(QStringLiteral("XD_DATA_REFERENCIA")),
         texto(QStringLiteral("XD_NUM_DOC_CAIXA"), QStringLiteral("DOCUMENTO")),
         data(QStringLiteral("XD_DATA_DESPESA"), QStringLiteral("DATADESPESA")),
         valor(QStringLiteral("XD_VALOR_DESPESA"), QStringLiteral("VALOR")),
         fixo(QStringLiteral("XD_VALOR_DEDUCAO"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor),
         bruto(QStringLiteral("XD_TIPO_DOC"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   // Takes the type after the rules of bancoDe, so a payment without a bank
                   // movement still gets one.
                   return bancoDe(x, r).tipo;
               })),
         competencia(QStringLiteral("XD_COMPETENCIA"))});
    if (!layout2010(perfil)) {
        // Leaves a column as it is from 2016 and per governo; for the exercises 2011 to 2015 it
        // marks it as staged without being written in the line. The creditor is not passed through
        // it and is in the line in all these layouts.
        const auto ate2015 = [&](ElementoSim c) { return layout2016(perfil) ? c : gravado(std::move(c)); };
        acrescenta(
            e,
            {texto(QStringLiteral("XD_CREDOR"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                       // The creditor's name is cut to 60 characters for a movement and to 40 for
                       // a remains payment.
                       return r.campo(QStringLiteral("CREDOR")).left(ramo(r) == Extra ? 60 : 40);
                   })),
             ate2015(bruto(QStringLiteral("XD_COMPET_SIM"),
                           regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                               // Turns month and year round: 032015 becomes 201503. An empty
                               // competence stays empty.
                               const QString c = r.campo(QStringLiteral("COMPETENCIA"));
                               return c.mid(2, 4) + c.left(2);
                           }))),
             ate2015(valor(QStringLiteral("XD_VALOR_PRINCIPAL"), QStringLiteral("PRINCIPAL"))),
             ate2015(valor(QStringLiteral("XD_VALOR_JUROS"), QStringLiteral("JUROS")))});
    }
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);
    // One flag for two lambdas: verifica sets it for the current row and the accumulation key
    // reads it afterwards. The shared pointer keeps it alive after this function returns, and
    // copies of the description share it too.
    auto semIndividual = std::make_shared<bool>(false);
    d.verifica = [perfil, semIndividual](ExecucaoRegistroSim &x, RegistroSim &r) {
        return verificaDespesa(perfil, x, r, *semIndividual);
    };
    // Payments of one competence with the same bank data are one row: the
    // first staged supplies the columns, the others add their amounts. The
    // layout of 2010 inserts a payment of a unit without UNDSIMINDIVIDUAL
    // without looking for such a row.
    const QStringList chave{QStringLiteral("XD_CODIGO_ORGAO"), QStringLiteral("XD_CODIGO_UNIDADE"),
                            QStringLiteral("XD_CONTAEXTRA"),   QStringLiteral("XD_NUM_BANCO"),
                            QStringLiteral("XD_NUM_AGENCIA"),  QStringLiteral("XD_NUM_CONTA"),
                            QStringLiteral("XD_DOC_BANCARIO"), QStringLiteral("XD_COMPETENCIA")};
    // Two payments of 100,00 and 50,00 with equal key columns end as one row of 150,00. The
    // document number is not part of the key, so the row shows only the first payment's; a
    // reversal of the second will not find it by its number.
    d.acumula = DescricaoRegistroSim::Acumulo{chave, QStringLiteral("XD_VALOR_DESPESA")};
    // The other layouts set no chaveDe and use the fixed key for each row.
    if (layout2010(perfil))
        d.acumula->chaveDe = [chave, semIndividual](const ColunasSim &) {
            // An empty list stands for no search at all; it depends on verifica having run for
            // this same row.
            return *semIndividual ? QStringList() : chave;
        };
    d.recusaDetalhada = [perfil](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                                 const QString &textoBanco, int) { return recusaDespesa(perfil, o, c, textoBanco); };
    d.colunasSomatorio = {QStringLiteral("XD_VALOR_DESPESA")};
    return d;
}

// Assembles the 615 writer. The unit, account and bank columns come from the staged expense
// through colunaDespesa, the rest from the reversal itself, and the control sum from a second look
// at the staged expenses.
DescricaoRegistroSim DescricaoEstornosDespesaExtraXE615(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("615"), perfil);
    const QString fonte = fonteEstornos(perfil);
    d.origem = [fonte](const SimContexto &ctx) -> ConsultaSim {
        const int mes = ctx.mesCompetencia().toInt();
        return {fonte, {{QStringLiteral("MES1"), mes}, {QStringLiteral("MES2"), mes}}};
    };
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("XE"), QStringLiteral("615"));
    acrescenta(e, {exercicio(QStringLiteral("XE_EXERCICIO")),
                   colunaDespesa(QStringLiteral("XE_CODIGO_ORGAO"), 0),
                   colunaDespesa(QStringLiteral("XE_CODIGO_UNIDADE"), 1),
                   colunaDespesa(QStringLiteral("XE_CONTAEXTRA"), 2, FormaLinhaSim::Bruto),
                   colunaDespesa(QStringLiteral("XE_NUM_BANCO"), 3),
                   colunaDespesa(QStringLiteral("XE_NUM_AGENCIA"), 4),
                   colunaDespesa(QStringLiteral("XE_NUM_CONTA"), 5),
                   colunaDespesa(QStringLiteral("XE_DOC_BANCARIO"), 6),
                   data(QStringLiteral("XE_DATA_ESTORNO"), QStringLiteral("DATAESTORNO")),
                   anoMes(QStringLiteral("XE_DATA_REFERENCIA")),
                   texto(QStringLiteral("XE_CONTADOR"), QStringLiteral("CONTADOR")),
                   texto(QStringLiteral("XE_JUSTIFICATIVA"), QStringLiteral("JUSTIFICATIVA")),
                   competencia(QStringLiteral("XE_COMPETENCIA")),
                   envio(QStringLiteral("TPENVIO"), QStringLiteral("M")),
                   gravado(texto(QStringLiteral("XE_ORIGEM"),
                                 regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                     // The reversals of movements and of remains are numbered in
                                     // separate tables, so XE_ESTORNO alone can repeat; M or R
                                     // says which table the number belongs to.
                                     return ramo(r) == Extra ? QStringLiteral("M") : QStringLiteral("R");
                                 }))),
                   gravado(numero(QStringLiteral("XE_ESTORNO"), QStringLiteral("ESTORNO")))});
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);
    // A reversal whose expense was not sent goes out with empty bank data: a warning names it.
    d.gravado = [](ExecucaoRegistroSim &x, const platform::Query &o, const ColunasSim &) {
        // Runs once the row is stored and repeats the lookup of the columns, so the warning
        // matches the empty data that were staged. It changes nothing in the row.
        const QString documento = o.text(QStringLiteral("DOCUMENTO"));
        if (despesaDe(x, documento).isEmpty())
            x.achado({OcorrenciaAviso, Tabela615, QStringLiteral("Despesa Extra"), QString(),
                      QStringLiteral("Despesa estornada não localizada nas despesas extra-orçamentárias enviadas"),
                      documento, o.text(QStringLiteral("CHAVE")), 0});
    };
    // A reversal stored already (an earlier competence's) is passed over.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // The source brings earlier months again, so a key refusal is expected here and must not
        // become an error: one logged error is enough to hold back the file. Foreign key refusals
        // take the same silent way.
        if (textoBanco.contains(QStringLiteral("FOREIGN KEY")) || textoBanco.contains(QStringLiteral("PRIMARY")))
            return std::nullopt;
        const QString chave = o.text(QStringLiteral("CHAVE"));
        // Both occurrences name the movement's key for a movement; a remains payment shows its key
        // and then its document.
        const QString segunda = ramo(o) == Extra ? chave : o.text(QStringLiteral("DOCUMENTO"));
        return AchadoSim{OcorrenciaErro, Tabela615, QStringLiteral("Despesa Extra"), QString(), textoBanco, chave,
                         segunda, 0};
    };
    // The sum: every expense row with the bank data of each reversal written.
    auto soma = std::make_shared<SomaEstornos>();
    // Works out the sum of a row while its line is made. The lambda shares soma with valor below,
    // and the pointer keeps it alive for both.
    d.linha = [soma](ExecucaoRegistroSim &x, const RegistroSim &r, LinhaRegistroSim &) {
        platform::Params p;
        QStringList condicao;
        // The suffixes are common to both tables and also name the parameters: NUM_BANCO gives
        // XD_NUM_BANCO = :NUM_BANCO, bound to the value of XE_NUM_BANCO. A suffix has to exist on
        // both sides.
        for (const char *sufixo : {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CONTAEXTRA", "NUM_BANCO", "NUM_AGENCIA",
                                   "NUM_CONTA", "DOC_BANCARIO"}) {
            const QString s = QString::fromLatin1(sufixo);
            condicao << QStringLiteral("XD_%1 = :%1").arg(s);
            p.emplace_back(s, r.value(QStringLiteral("XE_") + s));
        }
        // Neither document nor competence is in the condition, so expenses of other months with
        // the same bank data count too, and two reversals with equal bank data each bring the full
        // sum. Without a match SUM still returns one row, holding null.
        const QVariantList &l = x.procura(QStringLiteral("SELECT SUM(XD_VALOR_DESPESA) FROM SIM_XD614 WHERE ")
                                              + condicao.join(QStringLiteral(" AND ")),
                                          p);
        soma->linha = Currency::fromVariant(l.isEmpty() ? QVariant() : l[0]);
    };
    d.valor = [soma](const RegistroSim &) { return soma->linha; };
    // An error logged in the run holds the file back.
    d.retemArquivo = [](ExecucaoRegistroSim &x) { return x.contexto().QuantidadeErrosSim > 0; };
    // The run shows the step and counts it.
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    return d;
}

// Starts from the layout of 2010, which PerfilSim{2009, false} selects, then exchanges the bank
// columns, the check and the refusals. The source, the remaining columns and the accumulation key
// are inherited.
DescricaoRegistroSim DescricaoDespesasExtra2009XD614()
{
    using namespace elemento;
    DescricaoRegistroSim d = DescricaoDespesasExtraXD614(PerfilSim{2009, false});
    // The five bank elements are replaced as a group, each in its place, so that the order of the
    // line is kept and all of them read the bank movement by the 2009 rules.
    for (ElementoSim &e : d.elementos) {
        if (e.coluna == QLatin1String("XD_NUM_BANCO"))
            e = colunaBanco(e.coluna, [](const BancoDespesa &b) { return b.conta.banco; }, true);
        else if (e.coluna == QLatin1String("XD_NUM_AGENCIA"))
            e = colunaBanco(e.coluna, [](const BancoDespesa &b) { return b.conta.agencia; }, true);
        else if (e.coluna == QLatin1String("XD_NUM_CONTA"))
            e = colunaBanco(e.coluna, [](const BancoDespesa &b) { return b.conta.conta; }, true);
        else if (e.coluna == QLatin1String("XD_DOC_BANCARIO"))
            e = colunaBanco(e.coluna, [](const BancoDespesa &b) { return b.documento; }, true);
        else if (e.coluna == QLatin1String("XD_TIPO_DOC"))
            e = bruto(e.coluna, RegraElementoSim([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                          // The type comes from the same 2009 lookup as the four text columns.
                          return bancoDe(x, r, true).tipo;
                      }));
    }
    // The new check does not set the flag that the inherited chaveDe looks at, so the row key no
    // longer depends on the unit's UNDSIMINDIVIDUAL.
    d.verifica = [](ExecucaoRegistroSim &x, RegistroSim &r) { return verificaDespesa2009(x, r, rotulos2009(false)); };
    // Every row looks for the row of its bank data in the competence.
    d.acumula->chaveDe = nullptr;
    // Check and refusals take the same set of labels; the audit form replaces both together.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &textoBanco, int) { return recusaDespesa2009(o, c, textoBanco, rotulos2009(false)); };
    return d;
}

namespace {

// The audit's unit box (organ = characters 1-2, unit = 3-4) bound under the names given.
void ligaUnidadeAuditoria(ConsultaSim &c, const QString &filtro, const QString &orgao, const QString &unidade)
{
    // A box of 0203 binds 02 as the organ and 03 as the unit. The callers test for an empty box
    // first, as their query then has no such parameters.
    c.parametros.emplace_back(orgao, filtro.left(2));
    c.parametros.emplace_back(unidade, filtro.mid(2, 2));
}

// The bank texts of an audit reversal: the reversed movement's first bank
// movement (empty values without one), bank "9" or "0999" a placeholder;
// the document the digits of its number followed by its digit.
struct BancoEstorno {
    // The account in its staged form, either the movement's or the placeholder.
    ContaBancariaSim conta;
    QString documento;
};

// Differs from bancoDe in two ways: without a movement it returns at once, with no default
// document, and with a movement the document stays the bank's whatever its type. The columns and
// the check of the audit reversals use the same lookup.
BancoEstorno bancoEstorno(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    const QVariantList &l = movimentoBancoDe(e, QStringLiteral("MBACODRECDESEXT"), r.valorCampo(QStringLiteral("CHAVE")));
    if (l.isEmpty())
        return {ContaBancariaSimDe({}, {}, {}, {}, {}), QString()};
    // A number 45-6 with digit X gives 456X, since only the number is reduced to its digits.
    BancoEstorno b{ContaBancariaSimDe(l[0], l[1], l[2], l[3], l[4]),
                   SoNumeros(texto(l[5]).trimmed()) + texto(l[6]).trimmed()};
    // The bank is tested twice: 9 as the agency stores it and 0999 as the account was formed. Only
    // the account is replaced; the document keeps its value.
    if (texto(l[0]) == QLatin1String("9") || b.conta.banco == QLatin1String("0999"))
        b.conta = {QStringLiteral("9999"), QStringLiteral("999999"), QStringLiteral("9999999999")};
    return b;
}

// The reversal's counterpart of colunaBanco, with the same demand on parte: a function without
// captures.
ElementoSim colunaEstorno(const QString &coluna, QString (*parte)(const BancoEstorno &))
{
    return elemento::texto(coluna, [parte](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        return parte(bancoEstorno(e, r));
    });
}

} // namespace

// Builds the audit's writer on the 2009 description and narrows it: its own source, labels, send
// and unit filter. The send is applied before the accumulation key gets TPENVIO, so that payments
// are not added into rows of another send.
DescricaoRegistroSim DescricaoDespesasExtraAuditoria2009XD614(const QString &filtro)
{
    const PerfilSim perfil{2009, false, EnvioPerfilSim::Auditoria2009};
    DescricaoRegistroSim d = DescricaoDespesasExtra2009XD614();
    // A filled box keeps both sources to its unit, as the month's deletions.
    const QString fonte = fonteDespesas(PerfilSim{2009, false}, !filtro.isEmpty());
    // The unit parameters are bound under the same condition that put them into the query text.
    // Each half of the union has its own pair, both filled from the one box.
    d.origem = [fonte, filtro](const SimContexto &ctx) {
        const int mes = ctx.mesCompetencia().toInt();
        ConsultaSim c{fonte, {{QStringLiteral("MES1"), mes}, {QStringLiteral("MES2"), mes}}};
        if (!filtro.isEmpty()) {
            ligaUnidadeAuditoria(c, filtro, QStringLiteral("AUDORGAO1"), QStringLiteral("AUDUNIDADE1"));
            ligaUnidadeAuditoria(c, filtro, QStringLiteral("AUDORGAO2"), QStringLiteral("AUDUNIDADE2"));
        }
        return c;
    };
    // Takes over the 2009 check with the audit's labels, under which a remains payment marked with
    // errors is a warning.
    d.verifica = [](ExecucaoRegistroSim &x, RegistroSim &r) { return verificaDespesa2009(x, r, rotulos2009(true)); };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &textoBanco, int) { return recusaDespesa2009(o, c, textoBanco, rotulos2009(true)); };
    AplicaEnvioPerfilSim(d, perfil);
    // Summed only into the competence's audit rows.
    d.acumula->chave << QStringLiteral("TPENVIO");
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("XD"));
    // Registered under its own title, with or without lines, without a sum.
    d.arquivo.nome = QStringLiteral("DESPESAS EXTRA");
    // Clearing the list removes the value column that the monthly description sums.
    d.colunasSomatorio.clear();
    d.registraSemLinhas = true;
    return d;
}

// Keeps the frame of the monthly 615 description but replaces its source, bank columns, check and
// refusals. Only movements are read, and PASSO is fixed at 1 because XE_ORIGEM still asks for it
// and must give M. The source also has to go on supplying CONTADOR, JUSTIFICATIVA and ESTORNO for
// the columns that are not replaced.
DescricaoRegistroSim DescricaoEstornosDespesaExtraAuditoriaXE615(const PerfilSim &perfil, const QString &filtro)
{
    using namespace elemento;
    const bool auditoria2010 = perfil.envio == EnvioPerfilSim::Auditoria2010;
    // The older window's form is taken whatever the profile, so no governo column or join comes
    // in.
    DescricaoRegistroSim d = DescricaoEstornosDespesaExtraXE615(PerfilSim{perfil.exercicio, false});
    d.titulo = QStringLiteral("Estorno de despesas extra");
    d.passo = QStringLiteral("21/57");
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    // The annulments of extra-budget movements dated in the competence's
    // month (of any year), of the box's unit when it is filled.
    QString fonte = QStringLiteral(
        "SELECT 1 AS PASSO, A.MEACOD AS ESTORNO, M.MOECOD AS CHAVE, M.MOEPROCESSODESPESA AS DOCUMENTO, M.MOEORGAO, "
        "M.MOEUNIDADE, C.CEOCOD, M.MOEDATA, A.MEARESPONSAVEL AS CONTADOR, A.MEAJUSTIFICATIVA AS JUSTIFICATIVA "
        "FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
        "JOIN CONTAS_EXTRAORC C ON M.MOECONTAEXTRA = C.CEOCODIGOSEQ "
        "WHERE M.MOEPROCESSODESPESA <> '' AND EXTRACT(MONTH FROM A.MEADATA) = :MES");
    // The unit condition has to be added before the ORDER BY that is appended next.
    if (!filtro.isEmpty())
        fonte += QStringLiteral(" AND M.MOEORGAO = :AUDORGAO AND M.MOEUNIDADE = :AUDUNIDADE");
    fonte += QStringLiteral(" ORDER BY M.MOEPROCESSODESPESA, A.MEACOD");
    // Both lambda captures are copies: the text and the box must agree when the query is run
    // later, as the parameters are bound only for a filled box.
    d.origem = [fonte, filtro](const SimContexto &ctx) {
        ConsultaSim c{fonte, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
        if (!filtro.isEmpty())
            ligaUnidadeAuditoria(c, filtro, QStringLiteral("AUDORGAO"), QStringLiteral("AUDUNIDADE"));
        return c;
    };
    // The reversed movement's unit, account, bank data and date.
    for (ElementoSim &e : d.elementos) {
        // The name is copied first, because the assignments below overwrite the element it belongs
        // to.
        const QString c = e.coluna;
        if (c == QLatin1String("XE_CODIGO_ORGAO"))
            e = texto(c, QStringLiteral("MOEORGAO"));
        else if (c == QLatin1String("XE_CODIGO_UNIDADE"))
            e = texto(c, QStringLiteral("MOEUNIDADE"));
        else if (c == QLatin1String("XE_CONTAEXTRA"))
            e = numero(c, QStringLiteral("CEOCOD"));
        else if (c == QLatin1String("XE_NUM_BANCO"))
            e = colunaEstorno(c, [](const BancoEstorno &b) { return b.conta.banco; });
        else if (c == QLatin1String("XE_NUM_AGENCIA"))
            e = colunaEstorno(c, [](const BancoEstorno &b) { return b.conta.agencia; });
        else if (c == QLatin1String("XE_NUM_CONTA"))
            e = colunaEstorno(c, [](const BancoEstorno &b) { return b.conta.conta; });
        else if (c == QLatin1String("XE_DOC_BANCARIO"))
            e = colunaEstorno(c, [](const BancoEstorno &b) { return b.documento; });
        else if (c == QLatin1String("XE_DATA_ESTORNO"))
            e = data(c, QStringLiteral("MOEDATA"));
    }
    // A reversal without bank movement: the message; the 2010 audit stops
    // there, the 2009 one stages it with empty bank data.
    d.verifica = [auditoria2010](ExecucaoRegistroSim &x, RegistroSim &r) {
        // The same lookup as the bank columns, so the message appears for exactly the reversals
        // whose bank data would be empty.
        if (movimentoBancoDe(x, QStringLiteral("MBACODRECDESEXT"), r.valorCampo(QStringLiteral("CHAVE"))).isEmpty()) {
            const QString mensagem =
                r.campo(QStringLiteral("DOCUMENTO")) + QStringLiteral(" Pagamento extra sem movimentação bancária");
            if (auditoria2010)
                x.para(mensagem);
            SimInforma(mensagem);
        }
        return true;
    };
    // Every refusal is passed over in silence; the file holds no sum.
    d.gravado = nullptr;
    // With no finding returned, a refused row leaves no trace, whatever the reason of the refusal.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &, const QString &,
                           int) -> std::optional<AchadoSim> { return std::nullopt; };
    // linha and valor share the sum and are removed together. With them, the warning and the
    // monthly bank columns gone, this form no longer reads SIM_XD614 and does not depend on the
    // 614 rows being staged first.
    d.linha = nullptr;
    d.valor = nullptr;
    d.fimDoPasso = nullptr;
    AplicaEnvioPerfilSim(d, perfil);
    // The 2010 audit gets its unit restriction from the source query alone.
    if (!auditoria2010)
        AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("XE"));
    return d;
}

void XD2011Click(SimContexto &ctx, platform::Database &db)
{
    // The layout comes from the context's profile, which lets one function serve both the XD2010
    // and XD2011 names.
    ExecutaRegistroSim(DescricaoDespesasExtraXD614(PerfilSim::de(ctx)), ctx, db);
}

void B615Click(SimContexto &ctx, platform::Database &db)
{
    // Has to run after the 614 writer of the same competence, whose rows supply the bank data and
    // the sum.
    ExecutaRegistroSim(DescricaoEstornosDespesaExtraXE615(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresDespesasExtra(RegistroEscritoresSim &registro)
{
    // Registered as a description that is built for the context at hand, while the names below are
    // registered as functions that run the writer themselves.
    registro.registraDescrito(QStringLiteral("XD2011"),
                              [](const SimContexto &c) { return DescricaoDespesasExtraXD614(PerfilSim::de(c)); });
    registro.registra(QStringLiteral("XD2010"), XD2011Click);
    registro.registra(QStringLiteral("B615"), B615Click);
    // The description behind this name is fixed to the 2009 profile and takes nothing from the
    // context's, so it is registered for the older window.
    registro.registra(
        QStringLiteral("XD614_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            ExecutaRegistroSim(DescricaoDespesasExtra2009XD614(), ctx, db);
        },
        JanelaSimAntiga);
}
