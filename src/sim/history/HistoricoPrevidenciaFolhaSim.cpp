/*
 * Turns a record code into the description that rewrites its history file.
 * HistoricoPrevidenciaFolhaSim finds the code in Kinds, derives the table, file and competence
 * column names from that row, sets the read filters from the context and the row, and hands all of
 * it with the fields from layout to ReescritaSim. Nothing is queried here: the lambdas in a layout
 * run when a row is written and take what they need from the execution and the row passed to them.
 * Kinds and the switch in layout must hold the same codes, since a code lacking in either one ends
 * in std::invalid_argument.
 */
#include "HistoricoPrevidenciaFolhaSim.h"

#include "sim/blocks/patrimonio/PatrimonioSim.h"

#include "platform/Text.h"

#include <stdexcept>

namespace {

using F = FormaLinhaSim;
using Colunas = std::initializer_list<std::pair<const char *, FormaLinhaSim>>;

// One row of the kind table. The members are plain character pointers so that the table can be
// constexpr; they become QString only for the kind that is asked for.
struct KindSim {
    // Compared as whole text with the code asked for, and turned into a number only to choose the
    // layout.
    const char *codigo;
    const char *letras;     // table SIM_<letras><codigo>, file <letras><yyyy><mm>
    // Also tells the block: "PAT" is what switches on the reading of rows without a governo.
    const char *extensao;
    bool envioNaoImportado;   // only the rows whose TPENVIO is other than "I" (null left out)
};

// The order of the rows has no effect, because the lookup goes by code; the order of the export is
// kept elsewhere. A new kind needs a row here and a case in layout. The row {"965", "CI", "RPP",
// false} gives the table SIM_CI965, the column CI_COMPETENCIA and, for March 2024, a file named
// CI202403.RPP.
constexpr KindSim Kinds[] = {
    {"965", "CI", "RPP", false}, {"966", "MI", "RPP", false}, {"967", "IN", "RPP", false},
    {"968", "CN", "RPP", false}, {"969", "ME", "RPP", false}, {"970", "LR", "RPP", false},
    {"971", "AR", "RPP", false}, {"972", "PR", "RPP", false}, {"980", "BP", "PAT", true},
    {"981", "BO", "PAT", false}, {"982", "RB", "PAT", false}, {"983", "BN", "PAT", true},
    {"984", "RP", "PAT", false}, {"951", "AP", "CPF", false}, {"958", "FP", "CPF", false},
    {"959", "AF", "CPF", false}, {"956", "CR", "CPF", false},
};

// Naming the list type here lets each case pass a bare braced list of column and form. The order
// of the pairs is the order of the fields on the line, so a pair can't be moved without changing
// the file.
std::vector<ElementoSim> lidos(Colunas c)
{
    return elemento::lidos(c);
}

// Joins two pieces of a line, the second after the first. Both come by value, so a caller that
// moves its first piece in pays for no copy; that piece must not be used afterwards.
std::vector<ElementoSim> mais(std::vector<ElementoSim> l, std::vector<ElementoSim> m)
{
    elemento::acrescenta(l, std::move(m));
    return l;
}

// Builds the fields that follow the opening of the line, in file order. The column names must be
// spelled as the kind's table has them: a name the table lacks shows up only when the kind has
// rows, so an export over an empty table proves nothing about a change here. Apart from the
// computed fields, each pair reads one column and says in which form it is written.
std::vector<ElementoSim> layout(const QString &codigo)
{
    // Text that is no number gives 0, which no case has, so it ends in the exception below.
    const int c = codigo.toInt();
    switch (c) {
    case 965:
        return lidos({{"CI_CPF_GESTOR", F::Texto},       {"CI_DATA_CRIACAO", F::Bruto},   {"CI_SEQ_COMITE", F::Texto},
                      {"CI_INSTRUMENTO_CRIA", F::Texto}, {"CI_DATA_PUBLICACAO", F::Bruto}, {"CI_TIPO", F::Texto},
                      {"CI_DATA_EXTINCAO", F::Bruto},    {"CI_INSTRUMENTO_EXT", F::Texto}, {"CI_DATA_PUBLIC_EXT", F::Bruto},
                      {"CI_DATA_REFERENCIA", F::Bruto}});
    // One line a member: the first three fields point to the committee, the rest describe the
    // member. 969 has nearly the same columns but not the same fields, so a change to one list
    // does not carry over to the other.
    case 966:
        return lidos({{"MI_CPF_GESTOR_COMISSAO", F::Texto}, {"MI_DATA_CRIACAO_COMISSAO", F::Bruto},
                      {"MI_SEQ_COMISSAO", F::Texto},       {"MI_CPF_MEMBRO", F::Texto},
                      {"MI_NOME_MEMBRO", F::Texto},        {"MI_ENDERECO", F::Texto},
                      {"MI_EMAIL", F::Texto},              {"MI_FONE", F::Texto},
                      {"MI_DATA_ADM", F::Bruto},           {"MI_DATA_SAIDA", F::Bruto},
                      {"MI_INSTRUMENTO_ADM", F::Texto},    {"MI_DATA_PUBLICACAO", F::Bruto},
                      {"MI_TIPO", F::Texto},               {"MI_DATA_EXTINCAO", F::Bruto},
                      {"MI_DATA_REFERENCIA", F::Bruto}});
    case 967: {
        // Built in pieces because two of its fields are computed and must stand at fixed places
        // between the columns that are read.
        std::vector<ElementoSim> l = lidos({{"IN_EXERCICIO", F::Bruto}, {"IN_CODIGO_ORGAO", F::Texto},
                                            {"IN_CODIGO_UNIDADE", F::Texto}, {"IN_BANCO", F::Texto},
                                            {"IN_AGENCIA", F::Texto}, {"IN_CONTA", F::Texto},
                                            {"IN_CNPJ_FUNDO", F::Texto}});
        // The window's competence as YYYYMM, then the applied amount twice.
        l.push_back(elemento::linha(F::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
            // Competencia is MMYYYY, so its first two characters are the month: "032024" gives
            // "2024" + "03" = "202403". The value comes from the window and not from the row, and
            // is the same on every line of the file.
            const SimContexto &ctx = e.contexto();
            return QVariant(ctx.anoCompetencia() + ctx.Competencia.left(2));
        }));
        // The window's competence is already at the end of l, so these fields follow it directly.
        // Amounts carry the form F::Valor, the fund and the allocation the default form of
        // elemento::lido.
        return mais(std::move(l), {elemento::lido(QStringLiteral("IN_FUNDO")), elemento::lido(QStringLiteral("IN_ALOCACAO")),
                                   elemento::lido(QStringLiteral("IN_VALOR_APLICADO"), F::Valor),
                                   elemento::linha(F::Valor,
                                                   [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                                       // The same column as the field before, fetched from
                                                       // the row by name. A change of the column's name has
                                                       // to be made in both places, or the two amounts
                                                       // part.
                                                       return r.value(QStringLiteral("IN_VALOR_APLICADO"));
                                                   }),
                                   elemento::lido(QStringLiteral("IN_VALOR_RESGATE"), F::Valor),
                                   elemento::lido(QStringLiteral("IN_VALOR_RENDIMENTO"), F::Valor),
                                   elemento::lido(QStringLiteral("IN_VALOR_SALDO"), F::Valor)});
    }
    case 968:
        // The fields of 965 with one more, CN_TIPO_CONSELHO, right after the type.
        return lidos({{"CN_CPF_GESTOR", F::Texto},       {"CN_DATA_CRIACAO", F::Bruto},    {"CN_SEQ_COMITE", F::Texto},
                      {"CN_INSTRUMENTO_CRIA", F::Texto}, {"CN_DATA_PUBLICACAO", F::Bruto}, {"CN_TIPO", F::Texto},
                      {"CN_TIPO_CONSELHO", F::Texto},    {"CN_DATA_EXTINCAO", F::Bruto},   {"CN_INSTRUMENTO_EXT", F::Texto},
                      {"CN_DATA_PUBLIC_EXT", F::Bruto},  {"CN_DATA_REFERENCIA", F::Bruto}});
    case 969:
        // Unlike 966, it has ME_REPRESENTATIVIDADE between the member's CPF and name, and goes
        // from the leaving date straight to the reference date, without the instrument,
        // publication, type and extinction fields.
        return lidos({{"ME_CPF_GESTOR_COMISSAO", F::Texto}, {"ME_DATA_CRIACAO_COMISSAO", F::Bruto},
                      {"ME_SEQ_COMISSAO", F::Texto},       {"ME_CPF_MEMBRO", F::Texto},
                      {"ME_REPRESENTATIVIDADE", F::Texto}, {"ME_NOME_MEMBRO", F::Texto},
                      {"ME_ENDERECO", F::Texto},           {"ME_EMAIL", F::Texto},
                      {"ME_FONE", F::Texto},               {"ME_DATA_ADM", F::Bruto},
                      {"ME_DATA_SAIDA", F::Bruto},         {"ME_DATA_REFERENCIA", F::Bruto}});
    case 970:
        // Ends with the revocation date: no reference date.
        return lidos({{"LR_EXERCICIO", F::Bruto}, {"LR_CODIGO_ORGAO", F::Texto}, {"LR_CODIGO_UNIDADE", F::Texto},
                      {"LR_INT_LEGAL", F::Texto}, {"LR_DATA_PUBLIC", F::Bruto},  {"LR_FUNCAO", F::Texto},
                      {"LR_EMENDA", F::Texto},    {"LR_TIPO", F::Texto},         {"LR_LEI_REVOGADA", F::Texto},
                      {"LR_DATA_REVOGA", F::Bruto}});
    case 971:
        // The percentages per class; never the targets the monthly line adds from 2020.
        return lidos({{"AR_EXERCICIO", F::Bruto},   {"AR_CODIGO_ORGAO", F::Texto}, {"AR_CODIGO_UNIDADE", F::Texto},
                      {"AR_DATA_REUNIAO", F::Bruto}, {"AR_PER_TN7I", F::Valor},    {"AR_PER_TN100", F::Valor},
                      {"AR_PER_OC", F::Valor},       {"AR_PER_RFIII", F::Valor},   {"AR_PER_RFIV", F::Valor},
                      {"AR_PER_POUP", F::Valor},     {"AR_PER_DCVI", F::Valor},    {"AR_PER_DCVII", F::Valor},
                      {"AR_PER_CPVII", F::Valor},    {"AR_PER_AR", F::Valor},      {"AR_PER_IR", F::Valor},
                      {"AR_PER_MA8III", F::Valor},   {"AR_PER_MM8IV", F::Valor},   {"AR_PER_FIF8V", F::Valor},
                      {"AR_PER_FII8VI", F::Valor},   {"AR_PER_OUTROS", F::Valor},  {"AR_DATA_REF", F::Bruto}});
    case 972:
        // Never the instalment fields the monthly line adds from 2020.
        return lidos({{"PR_EXERCICIO", F::Bruto},       {"PR_CODIGO_ORGAO", F::Texto},    {"PR_CODIGO_UNIDADE", F::Texto},
                      {"PR_INT_LEGAL", F::Texto},       {"PR_DATA_PUBLIC", F::Bruto},     {"PR_NUM_TERMO", F::Texto},
                      {"PR_DATA_TERMO", F::Bruto},      {"PR_COMPETENCIAS", F::Texto},    {"PR_VALOR_PARCELADO", F::Valor},
                      {"PR_NUM_TERMO_REV", F::Texto},   {"PR_DATA_TERMO_RERV", F::Bruto}, {"PR_DATA_REF", F::Bruto}});
    case 980: {
        // BP_CLASSIFICACAO is listed with F::Fora so that the row has the column while the stored
        // text stays off the line; the computed field after it writes the filled text instead.
        // Without that entry the lambda would ask for a column the layout does not list.
        std::vector<ElementoSim> l = lidos({{"BP_REG_TOMBO", F::Texto}, {"BP_DATA_REFERENCIA", F::Bruto},
                                            {"BP_DATA_REGISTRO", F::Bruto}, {"BP_DESCRICAO", F::Texto},
                                            {"BP_CLASSIFICACAO", F::Fora}});
        // The classification filled with "0" on the right to fifteen characters (longer kept).
        l.push_back(elemento::linha(F::Texto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
            // A classification "1231101" has seven characters, so eight zeros follow and the line
            // gets "123110100000000".
            return QVariant(AlinhaTexto(LarguraClassificacaoBP980, QStringLiteral("0"),
                                        r.text(QStringLiteral("BP_CLASSIFICACAO")), QStringLiteral("F")));
        }));
        // The run from the year to BP_EXP_NOMEACAO comes in the same order in 981, 982 and 984;
        // 983 has only its first three fields.
        return mais(std::move(l), lidos({{"BP_NATUREZA", F::Bruto},         {"BP_EXERCICIO", F::Bruto},
                                         {"BP_CODIGO_ORGAO", F::Texto},     {"BP_CODIGO_UNIDADE", F::Texto},
                                         {"BP_CPF_RESPONSAVEL", F::Texto},  {"BP_FORMA_INGRESSO", F::Texto},
                                         {"BP_TIPO_RELACAO", F::Texto},     {"BP_EXP_NOMEACAO", F::Texto},
                                         {"BP_VALOR_BEM", F::Valor},        {"BP_VALOR_RESIDUAL", F::Valor},
                                         {"BP_VALOR_DEPRECIAVEL", F::Valor}, {"BP_VIDA_UTIL", F::Bruto},
                                         {"BP_ENDERECO", F::Texto},         {"BP_DISTRITO", F::Texto},
                                         {"BP_LATITUDE", F::Texto},         {"BP_LONGITUDE", F::Texto},
                                         {"BP_MATRICULA_REG", F::Texto},    {"BP_ZONA", F::Texto},
                                         {"BP_MUNICIPIO_CARTORIO", F::Texto}, {"BP_AREA", F::Valor}}));
    }
    case 981:
        // Both dates stand before the year here, and the line ends with the appointment, with no
        // amount.
        return lidos({{"BO_REG_TOMBO", F::Texto},       {"BO_DATA_DISPONIBIL", F::Bruto}, {"BO_DATA_REFERENCIA", F::Bruto},
                      {"BO_EXERCICIO", F::Bruto},       {"BO_CODIGO_ORGAO", F::Texto},    {"BO_CODIGO_UNIDADE", F::Texto},
                      {"BO_CPF_RESPONSAVEL", F::Texto}, {"BO_FORMA_INGRESSO", F::Texto},  {"BO_TIPO_RELACAO", F::Texto},
                      {"BO_EXP_NOMEACAO", F::Texto}});
    case 982:
        // The useful life quoted, unlike 980's.
        return lidos({{"RB_REG_TOMBO", F::Texto},        {"RB_DATA_REAVALIACAO", F::Bruto}, {"RB_DATA_REFERENCIA", F::Bruto},
                      {"RB_EXERCICIO", F::Bruto},        {"RB_CODIGO_ORGAO", F::Texto},     {"RB_CODIGO_UNIDADE", F::Texto},
                      {"RB_CPF_RESPONSAVEL", F::Texto},  {"RB_FORMA_INGRESSO", F::Texto},   {"RB_TIPO_RELACAO", F::Texto},
                      {"RB_EXP_NOMEACAO", F::Texto},     {"RB_SITUACAO", F::Bruto},         {"RB_VALOR_BEM", F::Valor},
                      {"RB_MOTIVO", F::Texto},           {"RB_VALOR_RESIDUAL", F::Valor},   {"RB_VALOR_DEPRECIAVEL", F::Valor},
                      {"RB_VIDA_UTIL", F::Texto}});
    case 983:
        // The shortest patrimony line: it ties an asset to a commitment note and names no
        // responsible person. Only rows whose TPENVIO is other than "I" reach it, by the flag in
        // Kinds.
        return lidos({{"BN_REG_TOMBO", F::Texto},      {"BN_EXERCICIO", F::Bruto},     {"BN_CODIGO_ORGAO", F::Texto},
                      {"BN_CODIGO_UNIDADE", F::Texto}, {"BN_DATA_EMPENHO", F::Bruto},  {"BN_NOTA_EMPENHO", F::Texto},
                      {"BN_DATA_REFERENCIA", F::Bruto}});
    case 984:
        // The amount is the column the patrimony import fills.
        return lidos({{"RP_REG_TOMBO", F::Texto},       {"RP_DATA_SITUACAO", F::Bruto},  {"RP_SITUACAO", F::Bruto},
                      {"RP_DATA_REFERENCIA", F::Bruto}, {"RP_EXERCICIO", F::Bruto},      {"RP_CODIGO_ORGAO", F::Texto},
                      {"RP_CODIGO_UNIDADE", F::Texto},  {"RP_CPF_RESPONSAVEL", F::Texto}, {"RP_FORMA_INGRESSO", F::Texto},
                      {"RP_TIPO_RELACAO", F::Texto},    {"RP_EXP_NOMEACAO", F::Texto},   {"RP_VALOR_SITUACAO", F::Valor},
                      {"RP_DESCRICAO", F::Texto}});
    case 951: {
        // Opens with the code stored with the row, then the window's municipality.
        std::vector<ElementoSim> l{elemento::lido(QStringLiteral("AP_TIPO_DOCUMENTO")),
                                   elemento::linha(F::Texto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
                                       // Taken from the window's context, so a row's own data
                                       // can't change it. This field and the stored code before it
                                       // make up the opening that the other kinds get from
                                       // InicioLinhaSim::Municipio.
                                       return QVariant(e.contexto().CodigoMunicipio);
                                   })};
        // From the year on, the fields are columns read as stored. The opening pair has to stay in
        // front of them, because this kind asks ReescritaSim for no opening of its own.
        return mais(std::move(l),
                    lidos({{"AP_EXERCICIO", F::Bruto},        {"AP_CODIGO_ORGAO", F::Texto},     {"AP_CODIGO_UNIDADE", F::Texto},
                           {"AP_CPF", F::Texto},              {"AP_FORMA_INGRESSO", F::Texto},   {"AP_TIPO_RELACAO", F::Texto},
                           {"AP_EXP_NOMEACAO", F::Texto},     {"AP_TIPO_EXP_NOEMEACAO", F::Texto}, {"AP_DATA_EXPEDIENTE", F::Bruto},
                           {"AP_TIPO_AMPARO", F::Texto},      {"AP_NUM_AMPARO", F::Texto},       {"AP_DATA_AMPARO", F::Bruto},
                           {"AP_DATA_PUBLICACAO", F::Bruto},  {"AP_DATA_POSSE", F::Bruto},       {"AP_MATRICULA", F::Texto},
                           {"AP_SITUACAO", F::Texto},         {"AP_REGIME_JURIDICO", F::Texto},  {"AP_REGIME_PREV", F::Texto},
                           {"AP_CBO", F::Texto},              {"AP_TIPO_CARGO", F::Texto},       {"AP_CARGA_HARARIA", F::Bruto},
                           {"AP_TIPO_PROGRAMA", F::Bruto},    {"AP_PIS_PASEP", F::Texto},        {"AP_RG", F::Texto},
                           {"AP_ORGAO_EXP_RG", F::Texto},     {"AP_TE", F::Texto},               {"AP_ESTADO_CIVIL", F::Texto},
                           {"AP_INSTRUCAO", F::Texto},        {"AP_SEXO", F::Texto},             {"AP_NOME", F::Texto},
                           {"AP_MAE", F::Texto},              {"AP_PAI", F::Texto},              {"AP_ENDERECO", F::Texto},
                           {"AP_FONE", F::Texto},             {"AP_DATA_NASCIMENTO", F::Bruto},  {"AP_NUM_DEPENDENTES", F::Bruto},
                           {"AP_DATA_REFERENCIA", F::Bruto}}));
    }
    case 958:
        // The reference date stands before the three amounts, not at the end as in most of the
        // other lists.
        return lidos({{"FP_EXERCICIO", F::Bruto},         {"FP_CODIGO_ORGAO", F::Texto},     {"FP_CODIGO_UNIDADE", F::Texto},
                      {"FP_COMPETENCIA_FOLHA", F::Bruto}, {"FP_TIPO_FOLHA", F::Texto},       {"FP_DATA_EMISSAO", F::Bruto},
                      {"FP_DATA_REFERENCIA", F::Bruto},   {"FP_VALOR_ORCAMENTARIO", F::Valor}, {"FP_VALOR_DEDUCAO", F::Valor},
                      {"FP_VALOR_EXTRA", F::Valor}});
    case 959:
        // One line an item of a person's payroll: the first six fields match the start of 958,
        // then come the four that identify the person's appointment. The item's code is written
        // raw and its class as text.
        return lidos({{"AF_EXERCICIO", F::Bruto},         {"AF_CODIGO_ORGAO", F::Texto},   {"AF_CODIGO_UNIDADE", F::Texto},
                      {"AF_COMPETENCIA_FOLHA", F::Bruto}, {"AF_TIPO_FOLHA", F::Texto},     {"AF_DATA_EMISSAO", F::Bruto},
                      {"AF_CPF", F::Texto},               {"AF_FORMA_INGRESSO", F::Texto}, {"AF_TIPO_RELACAO", F::Texto},
                      {"AF_EXP_NOMEACAO", F::Texto},      {"AF_CODIGO_ITEM", F::Bruto},    {"AF_VALOR_ITEM", F::Valor},
                      {"AF_CLASS_ITEM", F::Texto},        {"AF_CARGAH", F::Bruto},         {"AF_DTREF", F::Bruto}});
    case 956:
        // Uses the same four fields for the appointment as 959, here right after the unit.
        return lidos({{"CR_EXERCICIO", F::Bruto},       {"CR_CODIGO_ORGAO", F::Texto},   {"CR_CODIGO_UNIDADE", F::Texto},
                      {"CR_CPF", F::Texto},             {"CR_FORMA_INGRESSO", F::Texto}, {"CR_TIPO_RELACAO", F::Texto},
                      {"CR_EXP_NOMEACAO", F::Texto},    {"CR_ITEM", F::Bruto},           {"CR_EXP_CONCESSAO", F::Texto},
                      {"CR_TIPO_EXP", F::Texto},        {"CR_DATA_EXP", F::Bruto},       {"CR_DATA_PUBLIC_EXP", F::Bruto},
                      {"CR_DATA_REFERENCIA", F::Bruto}});
    default:
        break;
    }
    // Reached through HistoricoPrevidenciaFolhaSim only when Kinds has a row whose code has no
    // case above. The text says "history line", where the failed lookup says "kind", which tells
    // the two gaps apart.
    throw std::invalid_argument("no pension, patrimony or payroll history line for " + codigo.toStdString());
}

} // namespace

// The description depends on the context it was built with, so it must be built again for another
// window and not kept between them. It either returns a complete description or throws before any
// file or table is touched.
DescricaoRegistroSim HistoricoPrevidenciaFolhaSim(const QString &codigo, const SimContexto &ctx)
{
    const auto k = std::find_if(std::begin(Kinds), std::end(Kinds),
                                [&codigo](const KindSim &x) { return codigo == QLatin1String(x.codigo); });
    // Must come before k is used: past the end there is no row to read the names from.
    if (k == std::end(Kinds))
        throw std::invalid_argument("no pension, patrimony or payroll kind " + codigo.toStdString());
    const QString letras = QString::fromLatin1(k->letras);
    DescricaoRegistroSim escritor;
    // The kind's code, letters and extension go in by position, so the order of the values must
    // follow the members of arquivo.
    escritor.arquivo = {codigo, letras, QString::fromLatin1(k->extensao), QString(), QStringLiteral("B"), QString()};
    // For 965 this gives SIM_CI965, and the next line CI_COMPETENCIA. Each kind's competence
    // column starts with its own letters, which is why one rule serves the whole table.
    escritor.tabela = QStringLiteral("SIM_") + letras + codigo;
    escritor.colunaCompetencia = letras + QStringLiteral("_COMPETENCIA");
    // In the older window this is false, and the rows are read by competence alone.
    escritor.leituraPorGoverno = ctx.PorGoverno;
    // The patrimony block reads back the rows staged without a governo too,
    // as its writers' shared frame does.
    if (QLatin1String(k->extensao) == QLatin1String("PAT"))
        escritor.leituraSemGoverno = DescricaoBensUnidadeBO981().leituraSemGoverno;
    // In SQL a null TPENVIO compared with 'I' is neither true nor false, so rows without a value
    // are left out as well. The clearing of a competence treats null the other way and names it in
    // its condition.
    if (k->envioNaoImportado)
        escritor.condicaoLeitura = QStringLiteral("TPENVIO <> 'I'");
    // 951 stores its code in AP_TIPO_DOCUMENTO and its layout writes that and the municipality
    // itself. With the usual opening those two would come twice; without the layout's pair they
    // would be missing.
    const bool codigoGravado = codigo == u"951";
    DescricaoRegistroSim d =
        ReescritaSim(escritor, codigoGravado ? InicioLinhaSim::Nada : InicioLinhaSim::Municipio, layout(codigo));
    // Set on the finished description and not on escritor, so it holds whatever ReescritaSim
    // leaves in that member.
    d.codigoLinha = codigo;
    return d;
}
