/*
 * Stages annulments of budget receipts in SIM_AT402 and writes them as AT 402 lines. The source
 * queries that mix several kinds of row number them in PASSO; the verification callback picks the
 * calculation by that number and fills the AT_ columns, largely from the receipts in SIM_TR401,
 * which must therefore be staged earlier. A refused insert goes to a handler that reports it,
 * passes it over or adds its value to the stored row. The windows and layouts share
 * descricaoBaseAT and replace what differs, and a last description rewrites lines from stored
 * rows.
 */
#include "AnulacoesReceitaSim.h"

#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

const QString Erro = OcorrenciaErro;
const QString Aviso = OcorrenciaAviso;
// Every finding of the staging passes carries this row number.
const int LinhaAchados = 100;

// Reads the bytes as Latin-1, so it suits plain ASCII names; accented texts in this code go
// through QStringLiteral instead, since their UTF-8 bytes would come out as wrong characters here.
QString c(const char *nome) { return QString::fromLatin1(nome); }

// The values must equal the literals that the queries select as PASSO, and they also set the
// processing order, because the queries sort by that column first.
enum Passo { Anulacoes = 1, Deducoes = 2 };

ElementoSim calculado(const QString &coluna)
{
    // The column starts empty and receives its value from a verifica callback through define. It
    // is staged without being put on the line by itself; the description's linha callback writes
    // it.
    return elemento::gravado(
        elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); }));
}

QString texto(const QVariantList &linha, int i)
{
    // An empty list means the lookup found no row, and it yields an empty text just as a null
    // column does. For a row that was found, the index must lie within the selected columns.
    return linha.isEmpty() || linha[i].isNull() ? QString() : linha[i].toString();
}

QVariant valorDe(const ColunasSim &colunas, const QString &nome)
{
    // Returns the value with its own type, which the UPDATE of the annulled value needs, unlike
    // the text that TextoColunaSim supplies. A column that is absent gives an invalid QVariant.
    for (const auto &coluna : colunas)
        if (coluna.first == nome)
            return coluna.second;
    return {};
}

bool municipio093(const SimContexto &ctx) { return ctx.CodigoMunicipio == QLatin1String("093"); }

// --- per governo ---------------------------------------------------------------

// One row per annulment of the month and source of the annulled receipt, for
// the governo's units; then the month's annulled FUNDEB deductions with their
// first annulment.
const QString selecaoAnulacoes = QStringLiteral(
    "SELECT 1 AS PASSO, A.ROACOD, F.ROFCOD, R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REODATARECEITA, A.ROADATA, "
    "A.ROAVALOR, A.ROAJUSTIFICATIVA, F.ROFFONTE, F.ROFVALOR, S.FONVINCULACAO, S.FONESPECIFICACAO, "
    "CAST(NULL AS NUMERIC(18,2)) AS MBAVALOR "
    "FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD "
    "JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD JOIN FONTERECURSO S ON S.FONCOD = F.ROFFONTE "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
    "WHERE EXTRACT(MONTH FROM A.ROADATA) = :MES AND U.UNDSIMINDIVIDUAL = :GOV");

// Ends right after the month expression on purpose: the caller appends the comparison and :MES, so
// one text serves both the month's sum and the sum of the months up to it.
const QString movimentosDeducaoAnulada = QStringLiteral(
    "FROM MOV_BANCO M WHERE M.MBASUBTIPOLANC = 'F' AND M.MBACONTADEBITO IS NOT NULL AND "
    "M.MBARECEITAORCANULACAO IS NOT NULL AND M.MBACONTACREDITO IS NULL AND EXTRACT(MONTH FROM M.MBADATALANCA) ");

// The month's annulled FUNDEB deductions with the first annulment of their receipt.
const QString origemDeducoesAnuladas = QStringLiteral(
    "FROM MOV_BANCO M LEFT JOIN RECEITA_ORC_ANULACAO A ON A.ROACOD = (SELECT FIRST 1 A2.ROACOD "
    "FROM RECEITA_ORC_ANULACAO A2 JOIN RECEITA_ORC R2 ON A2.ROARECEITAORC = R2.REOCOD "
    "WHERE R2.REOCOD = M.MBARECEITAORCANULACAO ORDER BY A2.ROACOD) "
    "LEFT JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC "
    "WHERE M.MBASUBTIPOLANC = 'F' AND M.MBACONTADEBITO IS NOT NULL AND M.MBARECEITAORCANULACAO IS NOT NULL AND "
    "M.MBACONTACREDITO IS NULL AND EXTRACT(MONTH FROM M.MBADATALANCA) = :MES");

// UNION matches columns by position, so this list must follow selecaoAnulacoes exactly. The typed
// nulls stand for the source columns a deduction lacks, and the movement's key takes the place of
// ROACOD. The left joins keep a movement whose receipt has no annulment, with null receipt fields.
const QString selecaoDeducoes = QStringLiteral(
    "SELECT 2, M.MBACOD, CAST(NULL AS INTEGER), R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REODATARECEITA, "
    "A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA, CAST(NULL AS VARCHAR(10)), CAST(NULL AS NUMERIC(18,2)), "
    "CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(9)), M.MBAVALOR ") + origemDeducoesAnuladas;

// The older window's: every unit's annulments with the unit's UNDSIMINDIVIDUAL
// (null without the unit), tested per row; the deductions of every entity.
const QString selecaoAnulacoesAntiga = QStringLiteral(
    "SELECT 1 AS PASSO, A.ROACOD, F.ROFCOD, R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REODATARECEITA, A.ROADATA, "
    "A.ROAVALOR, A.ROAJUSTIFICATIVA, F.ROFFONTE, F.ROFVALOR, S.FONVINCULACAO, S.FONESPECIFICACAO, "
    "CAST(NULL AS NUMERIC(18,2)) AS MBAVALOR, U.UNDSIMINDIVIDUAL "
    "FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD "
    "JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD JOIN FONTERECURSO S ON S.FONCOD = F.ROFFONTE "
    "LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
    "WHERE EXTRACT(MONTH FROM A.ROADATA) = :MES");

ConsultaSim origemAT(const SimContexto &ctx)
{
    // The older annulment query has a sixteenth column, UNDSIMINDIVIDUAL, so the deductions get a
    // null one by text replacement. The replacement depends on "M.MBAVALOR FROM" appearing with
    // exactly one blank; if that text changes, nothing is replaced and the UNION is left with 16
    // columns against 15.
    if (!ctx.PorGoverno)
        return {selecaoAnulacoesAntiga + QStringLiteral(" UNION ALL ")
                    + QString(selecaoDeducoes).replace(QStringLiteral("M.MBAVALOR FROM"),
                                                       QStringLiteral("M.MBAVALOR, CAST(NULL AS INTEGER) FROM"))
                    + QStringLiteral(" ORDER BY 1, 2, 3"),
                {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    QString sql = selecaoAnulacoes;
    // Deductions join in for government type 1 alone. Their query does not name :GOV, which is
    // still bound because the annulment query always uses it.
    if (ctx.TipoGovernoSim == 1)
        sql += QStringLiteral(" UNION ALL ") + selecaoDeducoes;
    // The sort is by position because this is a UNION: pass, then annulment or movement key, then
    // source key. All annulments are thus handled before the first deduction.
    return {sql + QStringLiteral(" ORDER BY 1, 2, 3"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}, {QStringLiteral("GOV"), ctx.GovernoAtual}}};
}

int passoDe(const RegistroSim &r) { return int(r.valorCampo(c("PASSO")).toLongLong()); }

// The first receipt sent by the governo (the older window: by the entity) that matches the condition.
const QVariantList &enviado(ExecucaoRegistroSim &e, const QString &colunas, const QString &condicao,
                            platform::Params p)
{
    // The parameter list is taken by value, so GOV can be added here without touching the caller's
    // list, and it is added under the same condition that puts :GOV in the text. When several sent
    // rows match, the ORDER BY settles the choice, earliest competence first.
    const bool porGoverno = e.contexto().PorGoverno;
    if (porGoverno)
        p.emplace_back(QStringLiteral("GOV"), e.contexto().GovernoAtual);
    return e.procura(QStringLiteral("SELECT FIRST 1 ") + colunas + QStringLiteral(" FROM SIM_TR401 WHERE ")
                         + (porGoverno ? QStringLiteral("GOVERNO = :GOV AND ") : QString()) + condicao
                         + QStringLiteral(" ORDER BY TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                                          "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_GRUPO_FONTE, "
                                          "TR_ESPECIFICA_FONTE"),
                     p);
}

void comuns(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Fills the columns that the accounting row gives in the same way to annulments and
    // deductions.
    r.define(c("AT_NUMERO_TALAO_ANULADO"), r.campo(c("REOTALAO")));
    r.define(c("AT_DATA_ANULACAO_TALAO"), DataInteiraSim(r.valorCampo(c("ROADATA"))));
    // "T" is the starting value; the calculations that compare the annulled value with the
    // receipt's replace it with "P" afterwards, so they must run after this function.
    r.define(c("AT_MODALIDADE"), c("T"));
    r.define(c("AT_HISTORICO"), RemoveCaracteresInvalidos(r.campo(c("ROAJUSTIFICATIVA"))));
    // The display callback is optional, hence the test before the call.
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(r.campo(c("REOTALAO")));
}

void calculaAnulacao(ExecucaoRegistroSim &e, RegistroSim &r)
{
    const SimContexto &ctx = e.contexto();
    // Sets the common columns first, then derives classification, organ and unit, source and
    // complement in that order, because each later lookup filters by values settled earlier.
    comuns(e, r);
    const QString talao = r.campo(c("REOTALAO"));
    QString grupo = r.campo(c("FONVINCULACAO"));
    QString especificacao = r.campo(c("FONESPECIFICACAO"));
    // From the exercise 2019 the group and specification come from e.fonte for the receipt's
    // source code; before that, the two columns joined from FONTERECURSO are used as they are.
    if (ctx.Exercicio >= 2019) {
        const FonteSim &f = e.fonte(r.campo(c("ROFFONTE")));
        grupo = f.grupo;
        especificacao = f.especificacao;
    }
    const QString classificacao = r.campo(c("REOCLASSIFICACAO"));
    // The classification holds the code and its complement in one text: "123456789012345" is split
    // into "123456789012" and "345". A classification of 12 characters leaves the complement
    // empty.
    const QString rubrica = classificacao.left(12);
    r.define(c("AT_CODIGO_RUBRICA"), rubrica);
    r.define(c("AT_CD_RUBRICA_COM"), classificacao.mid(12, 3));
    // Organ and unit are taken from the sent receipt, not from the accounting receipt, so that the
    // annulment carries the same key. If no receipt was sent under this number, both stay empty.
    const QVariantList &unidade = enviado(e, QStringLiteral("TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE"),
                                          QStringLiteral("TR_NUMERO_TALAO = :TALAO"), {{c("TALAO"), talao}});
    const QString orgao = texto(unidade, 0);
    const QString codigoUnidade = texto(unidade, 1);
    r.define(c("AT_CODIGO_ORGAO"), orgao);
    r.define(c("AT_CODIGO_UNIDADE"), codigoUnidade);
    // One municipality sends the annulment under the sent receipt's source.
    if (municipio093(ctx)
        && enviado(e, c("1"),
                   QStringLiteral("TR_CODIGO_RUBRICA = :RUBRICA AND TR_NUMERO_TALAO = :TALAO AND "
                                  "TR_GRUPO_FONTE = :GRUPO AND TR_ESPECIFICA_FONTE = :ESPECIFICACAO"),
                   {{c("RUBRICA"), rubrica}, {c("TALAO"), talao}, {c("GRUPO"), grupo},
                    {c("ESPECIFICACAO"), especificacao}})
               .isEmpty()) {
        // Reached when no sent receipt has this code, number, group and specification together.
        // The search is repeated without the source, and the first receipt found gives its own; if
        // there is none either, group and specification become empty.
        const QVariantList &fonte =
            enviado(e, QStringLiteral("TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE"),
                    QStringLiteral("TR_CODIGO_RUBRICA = :RUBRICA AND TR_NUMERO_TALAO = :TALAO"),
                    {{c("RUBRICA"), rubrica}, {c("TALAO"), talao}});
        grupo = texto(fonte, 0);
        especificacao = texto(fonte, 1);
    }
    r.define(c("AT_GRUPO_FONTE"), grupo);
    r.define(c("AT_ESPECIFICA_FONTE"), especificacao);
    r.define(c("AT_DATA_TALAO_ANULADO"), DataInteiraSim(r.valorCampo(c("REODATARECEITA"))));
    // The value is that of the receipt's source row, not ROAVALOR, since the query yields one row
    // per source. A receipt split into 60.00 and 40.00 gives two annulment rows with those values.
    r.define(c("AT_VALOR_ANULADO"), QVariant::fromValue(Currency::fromVariant(r.valorCampo(c("ROFVALOR")))));
    // This lookup must follow the possible change of source above, because it filters by the final
    // group and specification.
    const QString complemento = texto(
        enviado(e, c("TR_COMP_FONTE"),
                QStringLiteral("TR_CODIGO_ORGAO = :ORGAO AND TR_CODIGO_UNIDADE = :UNIDADE AND TR_NUMERO_TALAO = :TALAO "
                               "AND TR_GRUPO_FONTE = :GRUPO AND TR_ESPECIFICA_FONTE = :ESPECIFICACAO"),
                {{c("ORGAO"), orgao}, {c("UNIDADE"), codigoUnidade}, {c("TALAO"), talao}, {c("GRUPO"), grupo},
                 {c("ESPECIFICACAO"), especificacao}}),
        0);
    // "0000" is used both when no sent receipt matches and when the matching one has a blank
    // complement.
    r.define(c("AT_COMP_FONTE"), complemento.isEmpty() ? c("0000") : complemento);
}

// An annulled FUNDEB deduction: the deduction receipt sent, of any governo and competence.
void calculaDeducao(ExecucaoRegistroSim &e, RegistroSim &r,
                    const QString &titulo = QStringLiteral("Anulação de Talões de Receita Dedutora"))
{
    e.contexto().status(titulo);
    comuns(e, r);
    // Goes to e.procura directly instead of through enviado, which would add the governo
    // condition. The leading '9' of the code separates a deduction receipt from a normal one with
    // the same number.
    const QVariantList &t = e.procura(
        QStringLiteral("SELECT FIRST 1 TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_GRUPO_FONTE, "
                       "TR_ESPECIFICA_FONTE, TR_DATA_TALAO, TR_CD_RUBRICA_COM, TR_COMP_FONTE FROM SIM_TR401 "
                       "WHERE TR_CODIGO_RUBRICA STARTING WITH '9' AND TR_NUMERO_TALAO = :TALAO "
                       "ORDER BY TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
                       "TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE"),
        {{c("TALAO"), r.campo(c("REOTALAO"))}});
    // The positions follow the SELECT list above, so the two must be changed together. The empty
    // name at index 5 skips TR_DATA_TALAO, which is stored as an integer further down.
    const char *colunas[] = {"AT_CODIGO_ORGAO",     "AT_CODIGO_UNIDADE", "AT_CODIGO_RUBRICA", "AT_GRUPO_FONTE",
                             "AT_ESPECIFICA_FONTE", "",                  "AT_CD_RUBRICA_COM", "AT_COMP_FONTE"};
    // The tem test lets descriptions with different columns share this function: descricaoAT2015
    // stages no AT_COMP_FONTE, and that column is then skipped. Without a matching receipt the
    // columns are set to empty text.
    for (int i = 0; i < 8; ++i)
        if (*colunas[i] && r.tem(c(colunas[i])))
            r.define(c(colunas[i]), texto(t, i));
    // The sent date is already an integer and is copied as such, with 0 for a missing receipt or a
    // null date.
    r.define(c("AT_DATA_TALAO_ANULADO"), t.isEmpty() || t[5].isNull() ? 0 : t[5].toInt());
    // The sign is reversed so that a deduction lowers the total of the annulments: a movement of
    // 150.00 is staged as -150.00.
    r.define(c("AT_VALOR_ANULADO"), QVariant::fromValue(-Currency::fromVariant(r.valorCampo(c("MBAVALOR")))));
}

bool calculaAT(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Deductions return before UNDSIMINDIVIDUAL is read; the per-governo query does not select
    // that column, and for a deduction the older one holds null.
    if (passoDe(r) == Deducoes) {
        calculaDeducao(e, r);
        return true;
    }
    // Must come before the duplicate test at the end, which reads the receipt number, group and
    // specification that this call defines.
    calculaAnulacao(e, r);
    if (e.contexto().PorGoverno)
        return true;
    // The older window: a unit without UNDSIMINDIVIDUAL always; else not a
    // unit sent on its own, and only the first annulment of a receipt and source.
    const QVariant individual = r.valorCampo(c("UNDSIMINDIVIDUAL"));
    if (individual.isNull())
        return true;
    // The lookup covers rows of any competence. If receipt 123 is already staged for a source, a
    // second annulment of it with the same source gives false, while one with another source goes
    // on.
    return individual.toInt() != 2
        && !e.existe(c("SIM_AT402"), {{c("AT_NUMERO_TALAO_ANULADO"), r.text(c("AT_NUMERO_TALAO_ANULADO"))},
                                       {c("AT_GRUPO_FONTE"), r.text(c("AT_GRUPO_FONTE"))},
                                       {c("AT_ESPECIFICA_FONTE"), r.text(c("AT_ESPECIFICA_FONTE"))}});
}

// Turns a refused insert into a finding. The message is classified first; an empty result means
// the refusal has been dealt with and nothing is reported.
std::optional<AchadoSim> recusaAT(ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int)
{
    const auto v = [&](const char *coluna) { return TextoColunaSim(colunas, c(coluna)); };
    const QString talao = origem.text(c("REOTALAO"));
    const QString tabela = QStringLiteral("402-Anulação Talão");
    // The form before 2015 reads its annulments in one pass, without deductions.
    const int coluna = origem.indexOf(c("PASSO"));
    // A source without a PASSO column gives index -1, and its rows are then treated as annulments.
    const bool deducao = coluna >= 0 && origem.value(coluna).toLongLong() == Deducoes;
    switch (ClassificaRecusaSim(mensagem)) {
    // A missing receipt is a warning for a deduction, with the key columns joined by '-' to show
    // which receipt was sought. For a normal annulment it is an error showing the receipt number.
    case RecusaSim::ChaveEstrangeira:
        if (deducao)
            return AchadoSim{Aviso, tabela, QStringLiteral("Talão"), QStringLiteral("Chave"),
                             QStringLiteral("Talão anulado não localizado na tabela de Talões de Receita orçamentária"),
                             talao,
                             QStringList{v("AT_CODIGO_ORGAO"), v("AT_CODIGO_UNIDADE"), v("AT_CODIGO_RUBRICA"),
                                         v("AT_GRUPO_FONTE"), v("AT_ESPECIFICA_FONTE")}
                                 .join(u'-'),
                             LinhaAchados};
        return AchadoSim{Erro, tabela, QStringLiteral("Talão"), QString(),
                         QStringLiteral("Talão anulado não localizado na tabela de Talões de Receita orçamentária"),
                         talao, talao, LinhaAchados};
    case RecusaSim::ChavePrimaria:
        // Deductions are kept out of the adding up and fall to the duplicate warning below. For
        // the one municipality concerned, a stored 100.00 followed by a refused 25.00 leaves a
        // single row of 125.00.
        if (!deducao && municipio093(e.contexto())) {
            // The annulled value adds to the row stored for this receipt and source.
            // The older window: those rows of any competence.
            platform::Params p{{c("VALOR"), valorDe(colunas, c("AT_VALOR_ANULADO"))},
                               {c("RUBRICA"), v("AT_CODIGO_RUBRICA")},
                               {c("TALAO"), v("AT_NUMERO_TALAO_ANULADO")},
                               {c("GRUPO"), v("AT_GRUPO_FONTE")},
                               {c("ESPECIFICACAO"), v("AT_ESPECIFICA_FONTE")}};
            const bool porGoverno = e.contexto().PorGoverno;
            // GOV and COMPETENCIA are bound under the same condition that adds them to the WHERE
            // clause below, so text and parameters stay in step.
            if (porGoverno) {
                p.emplace_back(c("GOV"), e.contexto().GovernoAtual);
                p.emplace_back(c("COMPETENCIA"), v("AT_COMPETENCIA"));
            }
            e.banco().exec(QStringLiteral("UPDATE SIM_AT402 SET AT_VALOR_ANULADO = AT_VALOR_ANULADO + :VALOR WHERE ")
                               + (porGoverno ? QStringLiteral("GOVERNO = :GOV AND AT_COMPETENCIA = :COMPETENCIA AND ")
                                             : QString())
                               + QStringLiteral("AT_CODIGO_RUBRICA = :RUBRICA AND AT_NUMERO_TALAO_ANULADO = :TALAO AND "
                                                "AT_GRUPO_FONTE = :GRUPO AND AT_ESPECIFICA_FONTE = :ESPECIFICACAO"),
                           p);
            // The value now sits in the stored row, so no finding is returned.
            return std::nullopt;
        }
        return AchadoSim{Aviso, tabela, QStringLiteral("Anulação Talão"), QString(),
                         QStringLiteral("Registro já Existe no Banco"), talao, talao, LinhaAchados};
    case RecusaSim::Outra:
        // Leaves the switch for the general error at the end, which carries the database's own
        // message.
        break;
    }
    return AchadoSim{Erro, tabela, QStringLiteral("Anulação Talão"), QString(), mensagem, talao, talao, LinhaAchados};
}

// The accounting side: the annulments of the governo's receipts in the month
// (or the year up to it), less the annulled deductions for the prefeitura's governo.
// The older window: the units not sent on their own, less every annulled deduction.
std::vector<ConsultaSim> somasContabeisAT(const SimContexto &ctx, const QString &comparacao)
{
    // MES must stay the first entry, because the deduction sum further down picks it out as p[0].
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    // Sums ROAVALOR per annulment without joining the sources; with that join, an annulment of a
    // receipt with two sources would be counted twice.
    std::vector<ConsultaSim> somas{
        {QStringLiteral("SELECT SUM(A.ROAVALOR) FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON "
                        "A.ROARECEITAORC = R.REOCOD JOIN UNIDADEORCAMENTARIA U ON "
                        "U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
                        "WHERE ")
             + (ctx.PorGoverno ? QStringLiteral("U.UNDSIMINDIVIDUAL = :GOV")
                               : CondicaoUnidadeSim(ctx, QStringLiteral("U")))
             + QStringLiteral(" AND EXTRACT(MONTH FROM A.ROADATA) ") + comparacao + QStringLiteral(" :MES"),
         p}};
    // This condition mirrors origemAT, so deductions enter the accounting sum in the windows where
    // they are staged. The query has no :GOV, and for that reason it receives p[0] alone and not
    // the whole list.
    if (!ctx.PorGoverno || ctx.TipoGovernoSim == 1)
        somas.push_back(
            {QStringLiteral("SELECT SUM(M.MBAVALOR) ") + movimentosDeducaoAnulada + comparacao + QStringLiteral(" :MES"),
             {p[0]}});
    return somas;
}

// The staged columns both windows fill, in insert order.
std::vector<ElementoSim> elementosAT()
{
    // The window's own columns, such as source and complements, are appended by the callers after
    // this common list. Columns made with calculado depend on the description's verifica callback
    // to receive a value.
    std::vector<ElementoSim> r = elemento::cabecalho(c("AT"), c("402"));
    r.push_back(elemento::gravado(elemento::exercicio(c("AT_EXERCICIO"))));
    for (const char *coluna : {"AT_CODIGO_ORGAO", "AT_CODIGO_UNIDADE", "AT_CODIGO_RUBRICA", "AT_NUMERO_TALAO_ANULADO",
                               "AT_DATA_TALAO_ANULADO", "AT_DATA_ANULACAO_TALAO"})
        r.push_back(calculado(c(coluna)));
    r.push_back(elemento::gravado(elemento::anoMes(c("AT_DATA_REFERENCIA"))));
    for (const char *coluna : {"AT_MODALIDADE", "AT_VALOR_ANULADO", "AT_HISTORICO"})
        r.push_back(calculado(c(coluna)));
    r.push_back(elemento::competencia(c("AT_COMPETENCIA")));
    // The send type is read from the context while each row is staged, so a change made in
    // aoIniciar, as descricaoAT2015 does with "W", reaches all of its rows.
    r.push_back(elemento::gravado(elemento::texto(
        c("TPENVIO"), [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().TipoEnvioSim); })));
    return r;
}

DescricaoRegistroSim descricaoBaseAT()
{
    // Holds the settings common to the windows and layouts. Each caller must still give it a
    // source, elements, a verifica and a linha callback, and may replace the block, order, title
    // or refusal handler set here.
    DescricaoRegistroSim d;
    d.arquivo = {c("402"), c("AT"), c("DCR"), QStringLiteral("Anualação de Talões de Receita Orçamentária"), c("R"),
                 c("2")};
    d.titulo = QStringLiteral("Anulação de Talões de Receita Orçamentária");
    d.passo = c("16/57");
    d.tabela = c("SIM_AT402");
    d.colunaCompetencia = c("AT_COMPETENCIA");
    d.contadorInicial = LinhaAchados;
    d.contadorLeitura = LinhaAchados;
    d.destino = DestinoArquivoSim::Saida;
    d.recusaDetalhada = recusaAT;
    // The sum of this column is the default total; the 2009 and 2015 descriptions clear the list
    // and supply a callback in its place.
    d.colunasSomatorio = {c("AT_VALOR_ANULADO")};
    return d;
}

DescricaoRegistroSim descricaoAT402()
{
    DescricaoRegistroSim d = descricaoBaseAT();
    d.leituraPorGoverno = true;
    // Receipts sent without a complement get "000", once for every competence and governo.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        e.altera(QStringLiteral("UPDATE SIM_TR401 SET TR_CD_RUBRICA_COM = '000' WHERE TR_CD_RUBRICA_COM IS NULL"));
    };
    d.origem = origemAT;
    d.elementos = elementosAT();
    // Source and complement columns exist in this description beyond the common list.
    // AT_COMP_FONTE is staged here alone, which is why calculaDeducao tests for the column before
    // setting it.
    for (const char *coluna : {"AT_GRUPO_FONTE", "AT_ESPECIFICA_FONTE", "AT_CD_RUBRICA_COM", "AT_COMP_FONTE"})
        d.elementos.push_back(calculado(c(coluna)));
    d.elementos.push_back(elemento::governo());
    d.verifica = calculaAT;
    // The line is built by hand because the calculated columns do not write themselves. The layout
    // is chosen from the context at run time, so the shared description can serve different
    // exercises.
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaAnulacoesReceitaSim(r, LayoutLinhaReceitaSimDe(e.contexto()), linha);
    };
    // Sets the accounting sums against the sum of AT_VALOR_ANULADO in the staged table. Both sides
    // have to cover the same units and deductions, so a change to origemAT usually needs one in
    // somasContabeisAT.
    ComparaContabilSim(d, somasContabeisAT, [](const SimContexto &ctx) {
        return SomaSimReceitaSim(ctx, QStringLiteral("SIM_AT402"), QStringLiteral("AT_VALOR_ANULADO"), QStringLiteral("AT_COMPETENCIA"));
    });
    d.registraSemLinhas = true;
    return d;
}

// --- older window, competences before 2015 ---------------------------------------

// The staged receipt (the first of its number in any competence) gives the
// annulment its organ, unit, classification and date, and a partial
// modality when its value differs.
void aplicaTalaoEnviado(ExecucaoRegistroSim &e, RegistroSim &r)
{
    const Currency anulado = Currency::fromVariant(r.valorCampo(c("ROAVALOR")));
    r.define(c("AT_VALOR_ANULADO"), QVariant::fromValue(anulado));
    const QVariantList &t = e.procura(
        QStringLiteral("SELECT FIRST 1 TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_DATA_TALAO, TR_VALOR "
                       "FROM SIM_TR401 WHERE TR_NUMERO_TALAO = :TALAO ORDER BY TR_COMPETENCIA, TR_CODIGO_ORGAO, "
                       "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_GRUPO_FONTE, "
                       "TR_ESPECIFICA_FONTE"),
        {{c("TALAO"), r.campo(c("REOTALAO"))}});
    // Without a staged receipt the values that the caller defined before remain, so the caller
    // must fill organ, unit, code and date first. A receipt that is found overrides all four.
    if (!t.isEmpty()) {
        r.define(c("AT_CODIGO_ORGAO"), texto(t, 0));
        r.define(c("AT_CODIGO_UNIDADE"), texto(t, 1));
        r.define(c("AT_CODIGO_RUBRICA"), texto(t, 2));
        r.define(c("AT_DATA_TALAO_ANULADO"), t[3].isNull() ? 0 : t[3].toInt());
        // The whole annulment is compared with the sent receipt's value: 80.00 annulled of 100.00
        // gives "P", while equal values keep the "T" set by comuns.
        if (anulado != Currency::fromVariant(t[4]))
            r.define(c("AT_MODALIDADE"), c("P"));
    }
}

bool calculaAnterior(ExecucaoRegistroSim &e, RegistroSim &r)
{
    comuns(e, r);
    // A unit of administrative type "00" gets "AA" for both organ and unit. This is a provisional
    // value, since the staged receipt, when there is one, replaces it in aplicaTalaoEnviado.
    const bool administrativa = r.campo(c("UNDTIPOUNIDADEADM")) == QLatin1String("00");
    r.define(c("AT_CODIGO_ORGAO"), administrativa ? c("AA") : r.campo(c("REOORGAO")));
    r.define(c("AT_CODIGO_UNIDADE"), administrativa ? c("AA") : r.campo(c("REOUNIDADE")));
    r.define(c("AT_CODIGO_RUBRICA"), r.campo(c("REOCLASSIFICACAO")));
    r.define(c("AT_DATA_TALAO_ANULADO"), DataInteiraSim(r.valorCampo(c("REODATARECEITA"))));
    // Comes last on purpose: it overrides the accounting values above and would be undone by them
    // if called earlier.
    aplicaTalaoEnviado(e, r);
    return true;
}

DescricaoRegistroSim descricaoAT402Anterior()
{
    DescricaoRegistroSim d = descricaoBaseAT();
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    d.titulo = QStringLiteral("Talões de Receita Orçamentária");
    // One row per annulment, as the receipt's sources are not joined, and therefore the value used
    // is ROAVALOR. The left join keeps annulments of receipts whose unit is not registered; they
    // keep the receipt's own organ and unit.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{
            QStringLiteral("SELECT A.ROACOD, A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA, R.REOCOD, R.REOTALAO, "
                           "R.REOCLASSIFICACAO, R.REODATARECEITA, R.REOORGAO, R.REOUNIDADE, U.UNDTIPOUNIDADEADM "
                           "FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD "
                           "LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
                           "WHERE EXTRACT(MONTH FROM A.ROADATA) = :MES ORDER BY A.ROACOD"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    // Takes the common columns alone, without source or complements.
    d.elementos = elementosAT();
    d.verifica = calculaAnterior;
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaAnulacoesReceitaSim(r, LayoutLinhaReceitaAnterior2015(), linha);
    };
    return d;
}

// --- older window, competences 2015 to 2017 ----------------------------------------

enum Passo2015 { EnviadoIndevido = 3, ValorReduzido = 4 };

// Serves as the history of the rows made from sent receipts, which have no annulment in the
// accounting and so no justification text of their own.
const QString HistoricoIndevido = QStringLiteral("Anulação de talão por lançamento indevido");

// The columns of the four passes, in one order: the accounting side's, then
// the sent receipt's and the present value of its receipt.
const QString colunasTR2015Nulas = QStringLiteral(
    "CAST(NULL AS VARCHAR(20)) AS TR_NUMERO_TALAO, CAST(NULL AS VARCHAR(2)) AS TR_CODIGO_ORGAO, "
    "CAST(NULL AS VARCHAR(2)) AS TR_CODIGO_UNIDADE, CAST(NULL AS VARCHAR(12)) AS TR_CODIGO_RUBRICA, "
    "CAST(NULL AS VARCHAR(3)) AS TR_CD_RUBRICA_COM, CAST(NULL AS INTEGER) AS TR_DATA_TALAO, "
    "CAST(NULL AS VARCHAR(1)) AS TR_GRUPO_FONTE, CAST(NULL AS VARCHAR(9)) AS TR_ESPECIFICA_FONTE, "
    "CAST(NULL AS VARCHAR(6)) AS TR_DATA_REFERENCIA, CAST(NULL AS NUMERIC(15,2)) AS TR_VALOR, "
    "CAST(NULL AS NUMERIC(15,2)) AS REOVALOR_ATUAL ");

// Builds pass 3 or 4 from the receipts sent in the competence. Twelve leading columns stand for
// the accounting side, with the sent number in the place of REOTALAO so that the refusal handlers
// can name the receipt. The third and fourth characters of the number are compared with the month:
// "15070012" gives "07". In pass 4 a receipt that no longer exists counts as 0.
QString selecaoEnviados(int passo, const QString &comparacao)
{
    return QStringLiteral(
               "SELECT %1, CAST(NULL AS INTEGER), CAST(NULL AS INTEGER), T.TR_NUMERO_TALAO, CAST(NULL AS VARCHAR(20)), "
               "CAST(NULL AS DATE), CAST(NULL AS VARCHAR(2)), CAST(NULL AS VARCHAR(2)), CAST(NULL AS DATE), "
               "CAST(NULL AS NUMERIC(15,2)), CAST(NULL AS VARCHAR(500)), CAST(NULL AS NUMERIC(15,2)), "
               "T.TR_NUMERO_TALAO, T.TR_CODIGO_ORGAO, T.TR_CODIGO_UNIDADE, T.TR_CODIGO_RUBRICA, T.TR_CD_RUBRICA_COM, "
               "T.TR_DATA_TALAO, T.TR_GRUPO_FONTE, T.TR_ESPECIFICA_FONTE, T.TR_DATA_REFERENCIA, T.TR_VALOR, %2 "
               "FROM SIM_TR401 T ")
               .arg(passo)
               .arg(passo == ValorReduzido
                        // The receipt's first row by number, found through its index for each sent row.
                        ? QStringLiteral("COALESCE((SELECT FIRST 1 P.REOVALOR FROM RECEITA_ORC P WHERE P.REOTALAO = "
                                         "T.TR_NUMERO_TALAO ORDER BY P.REOCOD), 0)")
                        : QStringLiteral("CAST(NULL AS NUMERIC(15,2))"))
        + QStringLiteral("WHERE T.TR_COMPETENCIA = :COMPETENCIA AND SUBSTRING(T.TR_NUMERO_TALAO FROM 3 FOR 2) ")
        + comparacao + QStringLiteral(" :MM");
}

// The month's annulments, the annulled deductions, the competence's sent
// receipts whose number carries another month, and those of this month whose
// receipt is now worth less.
ConsultaSim origemAT2015(const SimContexto &ctx)
{
    // This first SELECT names the columns of the whole UNION, so the callbacks read those names
    // for all four passes. The position of each column must agree with the other three queries.
    const QString anulacoes = QStringLiteral(
        "SELECT 1 AS PASSO, A.ROACOD AS CHAVE, R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REODATARECEITA, "
        "R.REOORGAO, R.REOUNIDADE, A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA, CAST(NULL AS NUMERIC(15,2)) AS MBAVALOR, ")
        + colunasTR2015Nulas
        + QStringLiteral("FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD "
                         "WHERE EXTRACT(MONTH FROM A.ROADATA) = :MES");
    const QString deducoes = QStringLiteral(
        "SELECT 2, M.MBACOD, R.REOCOD, R.REOTALAO, R.REOCLASSIFICACAO, R.REODATARECEITA, R.REOORGAO, R.REOUNIDADE, "
        "A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA, M.MBAVALOR, ")
        + colunasTR2015Nulas + origemDeducoesAnuladas;
    // The two comparisons divide the competence's sent receipts: "<>" takes the numbers of another
    // month and "=" those of this month, so no receipt falls into both passes.
    const QStringList partes{anulacoes, deducoes, selecaoEnviados(EnviadoIndevido, QStringLiteral("<>")),
                             selecaoEnviados(ValorReduzido, QStringLiteral("="))};
    // Passes 3 and 4 have a null key in the second position, so the order continues with positions
    // 13 to 20, the sent receipt's number, organ, unit, code, complement, date, group and
    // specification. The month is bound twice, as the number MES for dates and as the text MM for
    // the receipt number.
    return {partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 13, 14, 15, 16, 17, 18, 19, 20"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()},
             {QStringLiteral("COMPETENCIA"), ctx.Competencia},
             {QStringLiteral("MM"), ctx.mesCompetencia()}}};
}

// Turns a null QString into an empty one that is not null, and leaves other texts unchanged.
QString naoNulo(const QString &texto) { return texto.isNull() ? QStringLiteral("") : texto; }

// An annulment of the month: the accounting side's, then the first receipt
// sent under its number, partial when that receipt's value differs.
void calculaAnulacao2015(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Accounting values are written first as the fallback, and whatever the sent receipt offers
    // replaces them afterwards.
    comuns(e, r);
    const QString classificacao = r.campo(c("REOCLASSIFICACAO"));
    const Currency anulado = Currency::fromVariant(r.valorCampo(c("ROAVALOR")));
    r.define(c("AT_CODIGO_ORGAO"), r.campo(c("REOORGAO")));
    r.define(c("AT_CODIGO_UNIDADE"), r.campo(c("REOUNIDADE")));
    r.define(c("AT_CODIGO_RUBRICA"), classificacao.left(12));
    // For a classification shorter than 12 characters, mid returns a null string, which naoNulo
    // turns into an empty one.
    r.define(c("AT_CD_RUBRICA_COM"), naoNulo(classificacao.mid(12, 3)));
    r.define(c("AT_DATA_TALAO_ANULADO"), DataInteiraSim(r.valorCampo(c("REODATARECEITA"))));
    r.define(c("AT_GRUPO_FONTE"), QStringLiteral(""));
    r.define(c("AT_ESPECIFICA_FONTE"), QStringLiteral(""));
    r.define(c("AT_VALOR_ANULADO"), QVariant::fromValue(anulado));
    const QVariantList &t = e.procura(
        QStringLiteral("SELECT FIRST 1 TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_DATA_TALAO, "
                       "TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_CD_RUBRICA_COM, TR_VALOR FROM SIM_TR401 "
                       "WHERE TR_NUMERO_TALAO = :TALAO ORDER BY TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                       "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE"),
        {{c("TALAO"), r.campo(c("REOTALAO"))}});
    // With no sent receipt the accounting values stay, the source columns remain empty and the
    // modality remains "T".
    if (t.isEmpty())
        return;
    // Follows the first seven columns of the SELECT above. The date at index 3 is skipped here and
    // stored as an integer below; the value at index 7 serves just for the comparison.
    const char *colunas[] = {"AT_CODIGO_ORGAO", "AT_CODIGO_UNIDADE",   "AT_CODIGO_RUBRICA", "",
                             "AT_GRUPO_FONTE",  "AT_ESPECIFICA_FONTE", "AT_CD_RUBRICA_COM"};
    for (int i = 0; i < 7; ++i)
        if (*colunas[i])
            r.define(c(colunas[i]), naoNulo(texto(t, i)));
    r.define(c("AT_DATA_TALAO_ANULADO"), t[3].isNull() ? 0 : t[3].toInt());
    // Compares the sent value with the whole annulment: 100.00 sent and 30.00 annulled gives "P".
    if (Currency::fromVariant(t[7]) != anulado)
        r.define(c("AT_MODALIDADE"), c("P"));
}

// A receipt sent in the competence annulled by its own history row: whole
// when its number carries another month, by the part its receipt has lost
// since (whole when the receipt is gone); false when it lost nothing.
bool calculaEnviado2015(ExecucaoRegistroSim &e, RegistroSim &r, int passo)
{
    e.contexto().status(QStringLiteral("Anulação Talão Enviado Indevido"));
    // The columns filled by comuns are set one by one below instead, because in these passes the
    // accounting fields it reads are null, apart from the number.
    const Currency enviado = Currency::fromVariant(r.valorCampo(c("TR_VALOR")));
    const Currency atual = Currency::fromVariant(r.valorCampo(c("REOVALOR_ATUAL")));
    Currency anulado = enviado;
    QString modalidade = c("T");
    // With 100.00 sent and 60.00 now, 40.00 is annulled as "P". With 0 now, the full 100.00 goes
    // as "T". With 100.00 or 120.00 now the difference is not positive, and the row is rejected.
    if (passo == ValorReduzido) {
        anulado = enviado - atual;
        if (!(anulado > Currency()))
            return false;
        if (atual > Currency())
            modalidade = c("P");
    }
    const auto t = [&](const char *campo) { return naoNulo(r.campo(c(campo))); };
    r.define(c("AT_CODIGO_ORGAO"), t("TR_CODIGO_ORGAO"));
    r.define(c("AT_CODIGO_UNIDADE"), t("TR_CODIGO_UNIDADE"));
    r.define(c("AT_CODIGO_RUBRICA"), t("TR_CODIGO_RUBRICA").left(12));
    r.define(c("AT_NUMERO_TALAO_ANULADO"), t("TR_NUMERO_TALAO"));
    // No annulment exists in the accounting for these rows, so the sent receipt's date is used
    // both as the receipt's date and as the date of its annulment.
    const int data = int(r.valorCampo(c("TR_DATA_TALAO")).toLongLong());
    r.define(c("AT_DATA_TALAO_ANULADO"), data);
    r.define(c("AT_DATA_ANULACAO_TALAO"), data);
    // Overrides the reference month given by the common list with the one stored on the sent
    // receipt.
    r.define(c("AT_DATA_REFERENCIA"), t("TR_DATA_REFERENCIA"));
    r.define(c("AT_MODALIDADE"), modalidade);
    r.define(c("AT_VALOR_ANULADO"), QVariant::fromValue(anulado));
    r.define(c("AT_HISTORICO"), HistoricoIndevido);
    r.define(c("AT_GRUPO_FONTE"), t("TR_GRUPO_FONTE"));
    r.define(c("AT_ESPECIFICA_FONTE"), t("TR_ESPECIFICA_FONTE"));
    r.define(c("AT_CD_RUBRICA_COM"), t("TR_CD_RUBRICA_COM"));
    return true;
}

bool calculaAT2015(ExecucaoRegistroSim &e, RegistroSim &r)
{
    switch (const int passo = passoDe(r)) {
    case Anulacoes:
        calculaAnulacao2015(e, r);
        return true;
    case Deducoes:
        calculaDeducao(e, r, QStringLiteral("Talões de Receita Dedutora"));
        return true;
    // Covers passes 3 and 4; the pass is handed on because the two calculate the annulled value
    // differently.
    default:
        return calculaEnviado2015(e, r, passo);
    }
}

DescricaoRegistroSim descricaoAT2015()
{
    DescricaoRegistroSim d = descricaoBaseAT();
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    d.titulo = QStringLiteral("Anulação de Receita Orçamentária");
    // The annulments go out with "W", the send type kept for the writers that follow.
    d.aoIniciar = [](ExecucaoRegistroSim &e) { e.contexto().TipoEnvioSim = c("W"); };
    // Must match the send type set in aoIniciar. The rows are staged with "W", so a read-back by
    // another type would not find them.
    d.leituraEnvio = c("W");
    d.origem = origemAT2015;
    d.elementos = elementosAT();
    // AT_COMP_FONTE is not staged in this layout, and the shared deduction calculation skips it
    // for that reason.
    for (const char *coluna : {"AT_GRUPO_FONTE", "AT_ESPECIFICA_FONTE", "AT_CD_RUBRICA_COM"})
        d.elementos.push_back(calculado(c(coluna)));
    d.verifica = calculaAT2015;
    // No municipality adds a duplicate's value here.
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &colunas,
                           const QString &mensagem, int sequencia) -> std::optional<AchadoSim> {
        // Duplicates are answered before recusaAT is called, so its adding up of values is never
        // reached from here. Other refusals are passed on to it unchanged.
        if (ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria) {
            const QString talao = origem.text(c("REOTALAO"));
            return AchadoSim{Aviso, QStringLiteral("402-Anulação Talão"), QStringLiteral("Anulação Talão"), QString(),
                             QStringLiteral("Registro já Existe no Banco"), talao, talao, LinhaAchados};
        }
        return recusaAT(e, origem, colunas, mensagem, sequencia);
    };
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
        LayoutLinhaReceitaSim layout;
        // Comparing years as text works because they have four digits: "2015" sorts below "2016",
        // so the complement is joined to the code from 2016 on.
        layout.complementoRubrica = e.contexto().anoCompetencia() >= QLatin1String("2016");
        LinhaAnulacoesReceitaSim(r, layout, linha);
    };
    // The register row carries the receipts' total of the competence.
    d.colunasSomatorio.clear();
    d.somatorioArquivo = [](ExecucaoRegistroSim &e) {
        const QVariantList &s =
            e.procura(QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401 WHERE TR_COMPETENCIA = :COMPETENCIA"),
                      {{QStringLiteral("COMPETENCIA"), e.contexto().Competencia}});
        return s.isEmpty() ? Currency() : Currency::fromVariant(s[0]);
    };
    d.fimDoPasso = [](ExecucaoRegistroSim &e) {
        e.contexto().avancaPasso();
        SimInforma(QStringLiteral("ok"));
    };
    return d;
}

// --- the 2009 layout ----------------------------------------------------------

bool calcula2009(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // The order is the same as in calculaAnterior: common columns, accounting values, then the
    // staged receipt over them. Here organ and unit are taken directly, with no "AA" for an
    // administrative unit.
    comuns(e, r);
    r.define(c("AT_CODIGO_ORGAO"), r.campo(c("REOORGAO")));
    r.define(c("AT_CODIGO_UNIDADE"), r.campo(c("REOUNIDADE")));
    r.define(c("AT_CODIGO_RUBRICA"), r.campo(c("REOCLASSIFICACAO")));
    r.define(c("AT_DATA_TALAO_ANULADO"), DataInteiraSim(r.valorCampo(c("REODATARECEITA"))));
    aplicaTalaoEnviado(e, r);
    return true;
}

std::optional<AchadoSim> recusa2009(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                    const QString &mensagem, int)
{
    const QString talao = origem.text(c("REOTALAO"));
    // Unlike recusaAT, this handler passes over a duplicate without a finding, adds no value to
    // the stored row and gives its findings no row number.
    switch (ClassificaRecusaSim(mensagem)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{Erro, QStringLiteral("Anulação Talão"), QStringLiteral("Talão"), QString(),
                         QStringLiteral("Talão anulado não localizado na tabela de Talões de Receita orçamentária"),
                         talao, talao, std::nullopt};
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{Erro, QStringLiteral("Anulação Talão"), QStringLiteral("Anulação Talão"), QString(), mensagem,
                     talao, talao, std::nullopt};
}

DescricaoRegistroSim descricaoAT2009()
{
    // The window's send type stays staged: the revenue balance's month sums select it.
    DescricaoRegistroSim d = descricaoAT402Anterior();
    // These assignments replace callbacks inherited from descricaoAT402Anterior; the source, the
    // columns and the line remain those of the description before 2015.
    d.verifica = calcula2009;
    d.recusaDetalhada = recusa2009;
    // The register row carries the receipts' total of the competence.
    d.somatorioArquivo = [](ExecucaoRegistroSim &e) {
        return Currency::fromVariant(
            e.banco().scalar(QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401 WHERE TR_COMPETENCIA = :C"),
                             {{c("C"), e.contexto().Competencia}}));
    };
    // Cleared because the total now comes from the callback above and not from the annulled
    // values.
    d.colunasSomatorio.clear();
    return d;
}

} // namespace

// Returns a new description on each call, so a caller can change its copy without affecting
// another.
DescricaoRegistroSim DescricaoAnulacoesReceita2009AT402() { return descricaoAT2009(); }

void LinhaAnulacoesReceitaSim(const RegistroSim &r, const LayoutLinhaReceitaSim &layout, LinhaRegistroSim &linha)
{
    // Reads the staged columns as text. The order of the calls below is the order of the fields on
    // the line, and HistoricoAnulacoesReceitaAT402 lists its layout separately, so a change to one
    // may need the other.
    const auto t = [&](const char *coluna) { return r.text(c(coluna)); };
    linha.bruto(t("AT_EXERCICIO")).texto(t("AT_CODIGO_ORGAO")).texto(t("AT_CODIGO_UNIDADE"));
    // Code and complement form a single field: "123456789012" and "345" are written as
    // "123456789012345", or as the first part alone when the layout has no complement.
    linha.texto(t("AT_CODIGO_RUBRICA") + (layout.complementoRubrica ? t("AT_CD_RUBRICA_COM") : QString()));
    if (layout.fontes)
        linha.texto(t("AT_GRUPO_FONTE")).texto(t("AT_ESPECIFICA_FONTE"));
    linha.texto(t("AT_NUMERO_TALAO_ANULADO")).bruto(t("AT_DATA_TALAO_ANULADO")).bruto(t("AT_DATA_ANULACAO_TALAO"));
    linha.bruto(t("AT_DATA_REFERENCIA")).texto(t("AT_MODALIDADE")).valor(r.money(c("AT_VALOR_ANULADO")));
    linha.texto(t("AT_HISTORICO"));
    // The source complement comes last and is read just when the layout asks for it, since the
    // older descriptions do not stage that column.
    if (layout.complementoFonte)
        linha.texto(t("AT_COMP_FONTE"));
}

namespace {
// The revenue code of the receipts' and annulments' lines: from the 2015
// layout on, followed by "000" from the competence year 2016.
FormaLinhaSim formaRubricaHistorico(int exercicio, const QString &anoCompetencia)
{
    // Both conditions must hold: exercise 2015 with year "2016" gives the form with the
    // complement, while exercise 2014 with "2016" or exercise 2015 with "2015" gives plain text.
    return exercicio >= 2015 && anoCompetencia >= QLatin1String("2016") ? FormaLinhaSim::TextoComplemento
                                                                        : FormaLinhaSim::Texto;
}
} // namespace

DescricaoRegistroSim HistoricoAnulacoesReceitaAT402(int exercicio, const QString &anoCompetencia)
{
    using F = FormaLinhaSim;
    // The layout is assembled in line order, which is why the code, whose form varies, is pushed
    // between two fixed groups and the source columns follow it from the exercise 2015 on.
    std::vector<ElementoSim> layout = elemento::lidos({{"AT_EXERCICIO", F::Bruto},
                                                       {"AT_CODIGO_ORGAO", F::Texto},
                                                       {"AT_CODIGO_UNIDADE", F::Texto}});
    layout.push_back(elemento::lido(c("AT_CODIGO_RUBRICA"), formaRubricaHistorico(exercicio, anoCompetencia)));
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"AT_GRUPO_FONTE", F::Texto}, {"AT_ESPECIFICA_FONTE", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"AT_NUMERO_TALAO_ANULADO", F::Texto},
                                                  {"AT_DATA_TALAO_ANULADO", F::Bruto},
                                                  {"AT_DATA_ANULACAO_TALAO", F::Bruto},
                                                  {"AT_DATA_REFERENCIA", F::Bruto},
                                                  {"AT_MODALIDADE", F::Texto},
                                                  {"AT_VALOR_ANULADO", F::Valor},
                                                  {"AT_HISTORICO", F::Texto}}));
    // Starts from the current AT 402 description and gives it this layout. The layout is moved, so
    // it must be complete by now and not be used afterwards.
    DescricaoRegistroSim d = ReescritaSim(RegistroAnulacoesReceitaAT402(), InicioLinhaSim::Municipio, std::move(layout));
    // Selected by the reference month the writers store as YYYYMM.
    d.colunaCompetencia = c("AT_DATA_REFERENCIA");
    // Goes together with the column set above: the reference date holds YYYYMM, so the selection
    // has to use that form and not the competence's.
    d.leituraAnoMes = true;
    return d;
}

const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402()
{
    // Built on the first call and then shared by all callers, so it must hold nothing that belongs
    // to one run; its callbacks take the exercise, governo and competence from the context.
    static const DescricaoRegistroSim d = descricaoAT402();
    return d;
}

const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402Anterior()
{
    static const DescricaoRegistroSim d = descricaoAT402Anterior();
    return d;
}

void at2018Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroAnulacoesReceitaAT402(), ctx, db); }
// Builds its description for each run, whereas the other two click functions use the shared static
// ones.
void AT2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(descricaoAT2015(), ctx, db); }
void AT402Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroAnulacoesReceitaAT402Anterior(), ctx, db);
}
