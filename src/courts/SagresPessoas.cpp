// The person kinds of the SAGRES run: suppliers, ordering officers, managers
// and their political agents, the technical responsible, and the pension
// contributions of the competence.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <map>
#include <utility>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// The person's city, by the registry's text key.
const QString JuntaCidade = u" LEFT JOIN CIDADE C ON CAST(C.CIDADECOD AS VARCHAR(40)) = P.PESCIDADE"_s;

// Supplies the one parameter of the pension query and its count; the name has to match their
// :MESANO placeholder.
platform::Params referenciaDaCompetencia(const ContextoSagres &ctx)
{
    return {{u"MESANO"_s, ctx.MesAno}};
}

// A date of the source (DATA) as ddmmyyyy.
CampoSagres data(const QString &coluna)
{
    // The source column is fixed as DATA because the office-holder queries give that alias to the
    // start or to the end date, which lets one list of columns serve both.
    return {coluna, TipoCampo::Texto, 8, [](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(u"DATA"_s))); }};
}

// The organ and unit codes run together, zero-filled to 10.
CampoSagres unidade(const QString &coluna, const QString &orgao, const QString &unidadeOrc)
{
    // The codes are joined as text and filled afterwards, so zeros stored in the unit code count:
    // organ "02" and unit "001" give "0000002001". Both column names are captured by value because
    // the lambda outlives this call.
    return {coluna, TipoCampo::Texto, 10, [orgao, unidadeOrc](const LinhaSagres &l) {
                return QVariant(NumeroSagres(l.texto(orgao) + l.texto(unidadeOrc), 10));
            }};
}

// Builds the texts of a refusal with the same occurrence in both of its last places and the third
// member left empty.
TextosRecusaSagres textos(const QString &tabela, const QString &relacao, const QString &ocorrencia)
{
    return {tabela, relacao, {}, ocorrencia, ocorrencia};
}

// --- Suppliers ---------------------------------------------------------------

// The court's document and kind of a registry person type; another type has
// neither, and the staging table refuses the person.
struct DocumentoFornecedor {
    QString campo;    // the registry's document
    bool preenche;    // zero-filled on the left to 14
    QString tipo;     // FOR_TIPO
};

// Returns null for a type that is not in the table, so callers must test the result. The pointer
// leads into a static map that does not change after it is built, so it stays valid. The document,
// the kind and the acceptance test of the suppliers all ask here, which keeps the three in
// agreement.
const DocumentoFornecedor *documentoFornecedor(const QString &pestipo)
{
    static const std::map<QString, DocumentoFornecedor> tabela{
        {u"1"_s, {u"PESCNPJ"_s, false, u"2"_s}},
        {u"2"_s, {u"PESCPF"_s, true, u"1"_s}},
        {u"6"_s, {u"PESCNPJ"_s, true, u"3"_s}},
    };
    const auto it = tabela.find(pestipo);
    return it == tabela.end() ? nullptr : &it->second;
}

// Chooses both the registry column and its treatment by person type. A type "2" person with CPF
// 12345678901 gets "00012345678901"; type "1" has its CNPJ taken as text, without filling.
QVariant docFornecedor(const LinhaSagres &l)
{
    const DocumentoFornecedor *d = documentoFornecedor(l.texto(u"PESTIPO"_s));
    // The acceptance test of the kind also turns such a person away, but this function does not
    // rely on it and yields a null string by itself.
    if (!d)
        return QString();
    const QString doc = l.texto(d->campo);
    return d->preenche ? NumeroSagres(doc, 14) : TextoSagres(doc, 14);
}

// Follows the same table as the document, so type "6" gives "3"; a type without an entry gives a
// null string.
QVariant tipoFornecedor(const LinhaSagres &l)
{
    const DocumentoFornecedor *d = documentoFornecedor(l.texto(u"PESTIPO"_s));
    return d ? d->tipo : QString();
}

// Here the city join is an inner one, unlike JuntaCidade: a person whose city is not found is left
// out of both the suppliers and their count.
const QString DePessoasComCidade =
    u" FROM PESSOA P JOIN CIDADE C ON CAST(C.CIDADECOD AS VARCHAR(40)) = P.PESCIDADE"_s;

// --- Office holders ------------------------------------------------------------

// The ordering officers whose start or end (`coluna`) falls in the month of
// the competence, in any year, with their person and city.
QString fonteOrdenadores(const QString &coluna)
{
    // The call to arg() binds more tightly than +, so each literal replaces its own %1 and the
    // text of JuntaCidade passes through untouched. `coluna` is put into the SQL as an identifier,
    // which a bound parameter cannot do; the callers pass fixed column names.
    return u"SELECT P.PESCOD, P.PESCPF AS CPF, P.PESRG, P.PESORGAO, P.PESNOME, P.PESUF, P.PESEMAIL, C.CIDADEDESC,"
           " O.UOOORGAO, O.UOOUNIDADE, O.%1 AS DATA"
           " FROM PESSOA P JOIN UND_ORC_ORD O ON O.UOOPESSOA = P.PESCOD"_s.arg(coluna)
        + JuntaCidade + u" WHERE EXTRACT(MONTH FROM O.%1) = :MES"_s.arg(coluna);
}

// The managers whose start or end falls in the month, one row per budget unit
// of their managing unit, with the person of their CPF (none: nulls).
QString fonteGestores(const QString &coluna)
{
    // MIN picks a single person when several share the CPF: with codes 12 and 40 only 12 is
    // joined, so the manager's rows are not doubled. The CPF is read from GESTOR itself, so it is
    // present even when no person matches. A managing unit with three budget units still yields
    // three rows.
    return u"SELECT G.GESCPF AS CPF, G.%1 AS DATA, U.UOGORGAO, U.UOGUNIDADE, P.PESCOD, P.PESRG, P.PESORGAO,"
           " P.PESNOME, P.PESUF, P.PESEMAIL, C.CIDADEDESC"
           " FROM GESTOR G"
           " JOIN UNIDADEGESTORA UG ON UG.UNICOD = G.GESUNIDADEGESTORA"
           " JOIN UND_ORC_UND_GES U ON U.UOGUNIDADEGESTORA = UG.UNICOD"
           " LEFT JOIN PESSOA P ON P.PESCOD = (SELECT MIN(X.PESCOD) FROM PESSOA X WHERE X.PESCPF = G.GESCPF)"_s
               .arg(coluna)
        + JuntaCidade + u" WHERE EXTRACT(MONTH FROM G.%1) = :MES"_s.arg(coluna);
}

// Serves both passes over the officers: `tipoData` is "1" when the query brings start dates and
// "2" when it brings end dates. The caller must pair the value with the matching query, as nothing
// here checks it.
std::vector<CampoSagres> camposOrdenador(const QString &tipoData)
{
    return {
        CampoConstanteSagres(u"ORD_TCE"_s, u"000000"_s),
        CampoTextoSagres(u"ORD_CPF"_s, u"CPF"_s, 11),
        unidade(u"ORD_UORC"_s, u"UOOORGAO"_s, u"UOOUNIDADE"_s),
        data(u"ORD_DATA"_s),
        CampoConstanteSagres(u"ORD_TP_DATA"_s, tipoData),
        CampoConstanteSagres(u"ORD_TCEII"_s, u"000000"_s),
    };
}

// Works like the officers' list, but reads the unit from the UOG columns of the budget unit link,
// so each budget unit of a managing unit has its own line with the same CPF and date.
std::vector<CampoSagres> camposGestor(const QString &tipoData)
{
    return {
        CampoConstanteSagres(u"GES_TCE"_s, u"000000"_s),
        CampoTextoSagres(u"GES_CPF"_s, u"CPF"_s, 11),
        data(u"GES_DATA"_s),
        CampoConstanteSagres(u"GES_TP_DATA"_s, tipoData),
        unidade(u"GES_UORC"_s, u"UOGORGAO"_s, u"UOGUNIDADE"_s),
        CampoConstanteSagres(u"GES_TCEII"_s, u"000000"_s),
    };
}

// The political agent of an office holder's row (officers and managers alike).
std::vector<CampoSagres> camposAgente()
{
    // Reads only columns that fonteOrdenadores() and fonteGestores() both select, under the same
    // names; a column added here must be added to both queries. The RG is zero-filled to 11 and
    // then cut to its first 11 characters, so "1234567" gives "00001234567" and a longer one still
    // fits the column.
    return {
        CampoConstanteSagres(u"AGE_TCE"_s, u"000000"_s),
        CampoTextoSagres(u"AGE_CPF"_s, u"CPF"_s, 11),
        {u"AGE_RG"_s, TipoCampo::Texto, 11,
         [](const LinhaSagres &l) { return QVariant(NumeroSagres(l.texto(u"PESRG"_s), 11).left(11)); }},
        CampoTextoSagres(u"AGE_ORG_EMI"_s, u"PESORGAO"_s, 10),
        CampoTextoSagres(u"AGE_NOME"_s, u"PESNOME"_s, 60),
        CampoTextoSagres(u"AGE_MUNICIPIO"_s, u"CIDADEDESC"_s, 50),
        CampoTextoSagres(u"AGE_UF"_s, u"PESUF"_s, 2),
        CampoTextoSagres(u"AGE_AMAIL"_s, u"PESEMAIL"_s, 50),
        CampoConstanteSagres(u"AGE_TIPO"_s, u"5"_s),
        CampoConstanteSagres(u"AGE_TCEII"_s, u"000000"_s),
    };
}

// The agent's checks on its staged values; `quem` names the office
// ("ordenador", "Gestor") and `tabela` the finding's table.
std::vector<RegraSagres> regrasAgente(const QString &tabela, const QString &quem)
{
    // Each condition returns true when there is something to report. They look at staged values,
    // that is after filling and cutting, so the RG is compared with eleven zeros and not with an
    // empty string. An empty e-mail is reported as well, since it has no "@".
    return {
        {[](const LinhaSagres &l) { return !l.estagiado(u"AGE_AMAIL"_s).toString().contains(u'@'); }, tabela,
         u"Pessoa"_s, u"E-mail"_s, u"e-mail do %1 inválido"_s.arg(quem), u"PESEMAIL"_s, u"PESCOD"_s},
        {[](const LinhaSagres &l) { return l.estagiado(u"AGE_RG"_s).toString() == u"00000000000"_s; }, tabela,
         u"Pessoa"_s, u"RG"_s, u"RG do %1 inválido"_s.arg(quem), u"PESRG"_s, u"PESCOD"_s},
        {[](const LinhaSagres &l) { return l.estagiado(u"AGE_ORG_EMI"_s).toString().isEmpty(); }, tabela,
         u"Pessoa"_s, u"Emissão RG"_s, u"Emissão do RG do %1 inválido"_s.arg(quem), u"PESRG"_s, u"PESCOD"_s},
    };
}

// Names the officer by person code, limited to 40 characters; the passes for start and end dates
// share it.
TextosRecusaSagres recusaOrdenador(const LinhaSagres &l)
{
    return textos(u"Ordenador"_s, u"Ordenador"_s, l.texto(u"PESCOD"_s).left(40));
}

const TipoSagres &agenteOrdenador()
{
    // Takes the agents from the officers who start in the month; those who only end in it add
    // none. The rows go to the same table as the managers' agents, and the file name and the order
    // of the lines are set on that pass alone.
    static const TipoSagres tipo{
        .botao = u"ordenador"_s,
        .tabela = u"SGR_AGENTE_POLITICO"_s,
        .fonte = fonteOrdenadores(u"UOOINICIO"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposAgente(),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = RecusaDosCamposSagres(u"Agente"_s, u"Agente"_s, u"PESCOD"_s),
        .regras = regrasAgente(u"Ordenador"_s, u"ordenador"_s),
    };
    return tipo;
}

const TipoSagres &finalOrdenador()
{
    // Adds the ends of office to the table that already takes the starts, with date type "2". An
    // officer who starts and ends in the same month therefore has a row from each pass.
    static const TipoSagres tipo{
        .botao = u"ordenador"_s,
        .tabela = u"SGR_ORDENADOR"_s,
        .fonte = fonteOrdenadores(u"UOOFINAL"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposOrdenador(u"2"_s),
        .recusa = RecusaSagres::Erro,
        .textosRecusa = recusaOrdenador,
        .primeiraLinha = 100,
    };
    return tipo;
}

// Names the organ of the budget unit and not the person, who may be missing from a manager's row.
// `relacao` is a parameter because the passes for start and end dates give different texts.
TextosRecusaSagres recusaGestor(const QString &relacao, const LinhaSagres &l)
{
    return textos(u"GESTOT"_s, relacao, l.texto(u"UOGORGAO"_s).left(40));
}

const TipoSagres &agenteGestor()
{
    // Uses the query of the managers' starts, which repeats a manager for each budget unit, while
    // the agent's columns hold no unit. A manager of three units thus produces three equal agents,
    // and the silent refusal keeps the repeats from being reported.
    static const TipoSagres tipo{
        .botao = u"Gestor"_s,
        .arquivo = u"AgentePolitico.txt"_s,
        .tabela = u"SGR_AGENTE_POLITICO"_s,
        .fonte = fonteGestores(u"GESINICIO"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposAgente(),
        // The manager of several budget units, or already staged as an officer, once.
        .recusa = RecusaSagres::Silencio,
        .textosRecusa = [](const LinhaSagres &l) {
            return textos(u"Agente"_s, u"Agente"_s, l.texto(u"UOGORGAO"_s).left(40));
        },
        .ordem = u"AGE_CPF"_s,
        .regras = regrasAgente(u"Gestor"_s, u"Gestor"_s),
    };
    return tipo;
}

const TipoSagres &finalGestor()
{
    // Stages the ends of office with date type "2" beside the starts. Unlike the starts, a row
    // refused here is treated as an error.
    static const TipoSagres tipo{
        .botao = u"Gestor"_s,
        .tabela = u"SGR_GESTOR"_s,
        .fonte = fonteGestores(u"GESFINAL"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposGestor(u"2"_s),
        .recusa = RecusaSagres::Erro,
        .textosRecusa = [](const LinhaSagres &l) { return recusaGestor(u"GESTOR"_s, l); },
    };
    return tipo;
}

// --- Technical responsible -----------------------------------------------------

// The area code and the number of a stored telephone: both from the start of
// its digits (a telephone with its area code gives it twice).
struct TelefoneSagres {
    QString ddd;      // the first 2 digits, zero-filled to 2
    QString numero;   // the first 8 digits
};

// Splits a telephone by position after dropping everything but digits, so brackets, spaces and
// hyphens do not shift the cut. "(81) 3000-1234" becomes 8130001234, which gives "81" and
// "81300012". Only the area code is zero-filled; a short number stays short.
TelefoneSagres telefoneSagres(const QString &telefone)
{
    const QString digitos = SoNumeros(telefone);
    return {NumeroSagres(digitos.left(2), 2), digitos.left(8)};
}

// Both telephone columns of the technical responsible are built here from the one stored
// telephone, so they hold the same digits.
CampoSagres numeroTelefone(const QString &coluna)
{
    return {coluna, TipoCampo::Texto, 8,
            [](const LinhaSagres &l) { return QVariant(telefoneSagres(l.texto(u"PESTELEFONE"_s)).numero); }};
}

// --- Pension -------------------------------------------------------------------

const QString FontePrevidencia = u"SELECT ID, REGIME, TPFOLHA, BASECALCULO, VANTAGENS, DEVIDO, CONTABILIZADO_P,"
                                 " PAGODIRETO, RECOLHIDOPRINCIPAL_P, RECOLHIDOMULTAS_P, RETIDO, CONTABILIZADO_S,"
                                 " RECOLHIDOPRINCIPAL_S, RECOLHIDOMULTAS_S"
                                 " FROM SGR_PREVIDENCIA WHERE REFERENCIA = :MESANO"_s;
// Must keep the same condition as FontePrevidencia, or the count would no longer match the rows
// read.
const QString ContagemPrevidencia = u"SELECT COUNT(*) FROM SGR_PREVIDENCIA WHERE REFERENCIA = :MESANO"_s;

// A share of the competence's pension figures: their source, count and
// parameter; a refused row names its field `campoRecusa`.
TipoSagres previdencia(const LugarSagres &lugar, const QString &campoRecusa, TipoSagres tipo)
{
    // These assignments replace whatever the caller put in the same members, so a caller sets only
    // what differs between the shares: the columns and their order. `tipo` is a copy of its own,
    // which is completed here and then moved on.
    tipo.fonte = FontePrevidencia;
    tipo.parametros = referenciaDaCompetencia;
    tipo.contagem = ContagemPrevidencia;
    tipo.recusa = RecusaSagres::Aviso;
    tipo.textosRecusa = RecusaDosCamposSagres(u"Prev"_s, u"Prev"_s, campoRecusa);
    return NoLugarSagres(lugar, std::move(tipo));
}

// A share's line: the regime, the payroll type and its amounts (column and
// source), each copied unchanged; `p` is the table's prefix.
std::vector<CampoSagres> camposPrevidencia(const QString &p,
                                           std::initializer_list<std::pair<const char *, const char *>> valores)
{
    // The fixed columns frame the amounts: identification first, then the amounts in the order
    // given, then the closing constant.
    std::vector<CampoSagres> campos{
        CampoConstanteSagres(p + u"_TCE"_s, u"000000"_s),
        CampoTextoSagres(p + u"_REGIME"_s, u"REGIME"_s, 1),
        CampoTextoSagres(p + u"_TP_FOLHA"_s, u"TPFOLHA"_s, 1),
    };
    // The first name of a pair is a suffix, the second a full source column: with prefix PSP, the
    // pair "_VL_DEVIDO" and "DEVIDO" makes PSP_VL_DEVIDO filled from DEVIDO. The names are
    // converted to QString here, so the list is not needed after the call.
    for (const auto &[coluna, campo] : valores)
        campos.push_back(CampoValorSagres(p + QString::fromLatin1(coluna), QString::fromLatin1(campo)));
    campos.push_back(CampoConstanteSagres(p + u"_TCEII"_s, u"000000"_s));
    return campos;
}

}

const TipoSagres &TipoFornecedorSagres()
{
    // The query has no month condition, so it reads the whole registry whatever the competence.
    // The count is taken before the acceptance test and may exceed the number of suppliers staged.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Forn"_s, u"Fornecedores.txt"_s, u"32. Fornecedores"_s, u"32/52"_s, u"SGR_FORNECEDOR"_s}, {
        .fonte = u"SELECT P.PESCOD, P.PESTIPO, P.PESCPF, P.PESCNPJ, P.PESNOME, P.PESUF, C.CIDADEDESC"_s
            + DePessoasComCidade,
        .contagem = u"SELECT COUNT(*)"_s + DePessoasComCidade,
        .campos =
            {
                CampoConstanteSagres(u"FOR_TCE"_s, u"000000"_s),
                {u"FOR_DOC"_s, TipoCampo::Texto, 14, docFornecedor},
                CampoTextoSagres(u"FOR_NOME"_s, u"PESNOME"_s, 80),
                {u"FOR_TIPO"_s, TipoCampo::Texto, 1, tipoFornecedor},
                CampoTextoSagres(u"FOR_UF"_s, u"PESUF"_s, 2),
                CampoTextoSagres(u"FOR_MUNICIPIO"_s, u"CIDADEDESC"_s, 50),
                CampoConstanteSagres(u"FOR_TCEII"_s, u"000000"_s),
            },
        .recusa = RecusaSagres::Silencio,
        .ordem = u"FOR_DOC"_s,
        // A person of a type without a document has no kind: not a supplier.
        .aceita = [](const LinhaSagres &l) { return documentoFornecedor(l.texto(u"PESTIPO"_s)) != nullptr; },
    });
    return tipo;
}

const TipoSagres &TipoOrdenadorSagres()
{
    // The kind itself stages the starts of office; its two parts add the political agents and the
    // ends. Since ORD_TP_DATA leads the order, the starts ("1") come before the ends ("2").
    static const TipoSagres tipo = NoLugarSagres(
        {u"ordenador"_s, u"Ordenador.txt"_s, u"37. Ordenador"_s, u"37/57"_s, u"SGR_ORDENADOR"_s}, {
        .fonte = fonteOrdenadores(u"UOOINICIO"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposOrdenador(u"1"_s),
        .recusa = RecusaSagres::Erro,
        .textosRecusa = recusaOrdenador,
        .ordem = u"ORD_TP_DATA, ORD_UORC, ORD_CPF, ORD_DATA"_s,
        .partes = {&agenteOrdenador(), &finalOrdenador()},
    });
    return tipo;
}

const TipoSagres &TipoGestorSagres()
{
    // Arranged like the ordering officers: starts here, agents and ends as parts. Here the order
    // goes by CPF before unit within each date type, so the units of one manager stand together.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Gestor"_s, u"Gestor.txt"_s, u"38. Gestor Municipais"_s, u"38/57"_s, u"SGR_GESTOR"_s}, {
        .fonte = fonteGestores(u"GESINICIO"_s),
        .parametros = ParametrosMesSagres,
        .campos = camposGestor(u"1"_s),
        // A start repeated for the same unit and date, once.
        .recusa = RecusaSagres::Silencio,
        .textosRecusa = [](const LinhaSagres &l) { return recusaGestor(u"GESTOT"_s, l); },
        .ordem = u"GES_TP_DATA, GES_CPF, GES_UORC, GES_DATA"_s,
        .partes = {&agenteGestor(), &finalGestor()},
    });
    return tipo;
}

const TipoSagres &TipoTecnicoResponsavelSagres()
{
    // PESSOA is joined three times: P is the accountant, F the accounting firm and S the system's
    // provider. Only P is required; without a firm or a provider the line remains and their
    // columns have no source value. The shared city join refers to P, so that alias must not
    // change. There is no month condition.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Resp"_s, u"TecnicoResponsavel.txt"_s, u"39. TecnicoResponsavel"_s, u"39/52"_s, u"SGR_TEC_REPONSAVEL"_s}, {
        .fonte = u"SELECT A.ASSCONTADOR, A.ASSCRC, P.PESCPF, P.PESNOME, P.PESEMAIL, P.PESENDERECO,"
                 " P.PESCOMPLEMENTO, P.PESBAIRRO, P.PESUF, P.PESCEP, P.PESTELEFONE, C.CIDADEDESC,"
                 " F.PESNOME AS FIRMA, F.PESCNPJ AS FIRMACNPJ, S.PESNOME AS PROVEDOR"
                 " FROM ASSINATURASIM A JOIN PESSOA P ON P.PESCOD = A.ASSCONTADOR"
                 " LEFT JOIN PESSOA F ON F.PESCOD = A.ASSEMPRESACONTABIL"
                 " LEFT JOIN PESSOA S ON S.PESCOD = A.ASSEMPRESAINFOR"_s
            + JuntaCidade,
        .campos =
            {
                CampoConstanteSagres(u"TEC_TCE"_s, u"000000"_s),
                CampoTextoSagres(u"TEC_CPF"_s, u"PESCPF"_s, 11),
                CampoTextoSagres(u"TEC_NOME"_s, u"PESNOME"_s, 60),
                CampoTextoSagres(u"TEC_RAZ_SOC"_s, u"FIRMA"_s, 70),
                CampoTextoSagres(u"TEC_PROVEDOR_SISTEMA"_s, u"PROVEDOR"_s, 40),
                CampoTextoSagres(u"TEC_MAIL"_s, u"PESEMAIL"_s, 50),
                CampoTextoSagres(u"TEC_LOGRADOURA"_s, u"PESENDERECO"_s, 50),
                // The registry holds no address number.
                CampoConstanteSagres(u"TEC_NUMERO"_s, u"S/N"_s),
                CampoTextoSagres(u"TEC_COMPLEMENTO"_s, u"PESCOMPLEMENTO"_s, 50),
                CampoTextoSagres(u"TEC_BAIRRO"_s, u"PESBAIRRO"_s, 30),
                CampoTextoSagres(u"TEC_MUNICIPIO"_s, u"CIDADEDESC"_s, 40),
                CampoTextoSagres(u"TEC_ESTADO"_s, u"PESUF"_s, 2),
                CampoTextoSagres(u"TEC_CEP"_s, u"PESCEP"_s, 8),
                {u"TEC_DDD"_s, TipoCampo::Texto, 2,
                 [](const LinhaSagres &l) { return QVariant(telefoneSagres(l.texto(u"PESTELEFONE"_s)).ddd); }},
                numeroTelefone(u"TEC_FONE_FIXO"_s),
                numeroTelefone(u"TEC_CELULAR"_s),
                CampoTextoSagres(u"TEC_CNPJ"_s, u"FIRMACNPJ"_s, 14),
                CampoTextoSagres(u"TEC_CRC"_s, u"ASSCRC"_s, 10),
                CampoConstanteSagres(u"TEC_TIPO"_s, u"1"_s),
                CampoConstanteSagres(u"TEC_TCEII"_s, u"000000"_s),
            },
        .recusa = RecusaSagres::Erro,
        .textosRecusa = RecusaDosCamposSagres(u"TecnicoResponsavel"_s, u"Pessoa"_s, u"ASSCONTADOR"_s),
        .ordem = u"TEC_CPF"_s,
    });
    return tipo;
}

const TipoSagres &TipoPrevidenciaPatronalSagres()
{
    // Uses the source columns ending in _P where the two shares have separate figures; BASECALCULO
    // is read by both. A refused row is identified by its regime.
    static const TipoSagres tipo = previdencia(
        {u"PrevPatronal"_s, u"ContribuicaoPrevidenciariaPatronal.txt"_s, u"51. ContribuicaoPrevidenciariaPatronal"_s,
         u"51/52"_s, u"SGR_PS_PATRONAL"_s},
        u"REGIME"_s, {
        .campos = camposPrevidencia(u"PSP"_s, {{"_BASE_CALCULO", "BASECALCULO"},
                                               {"_VANTAGENS", "VANTAGENS"},
                                               {"_VL_DEVIDO", "DEVIDO"},
                                               {"_VL_CONTABILIZADO", "CONTABILIZADO_P"},
                                               {"_VL_PAGOS_DIRETO", "PAGODIRETO"},
                                               {"_VL_RECOLHIDO_PRINCIPAL", "RECOLHIDOPRINCIPAL_P"},
                                               {"_VL_RECOLHIDO_MJ", "RECOLHIDOMULTAS_P"}}),
        .ordem = u"PSP_REGIME, PSP_TP_FOLHA"_s,
    });
    return tipo;
}

const TipoSagres &TipoPrevidenciaSeguradoSagres()
{
    // Reads the same rows as the employer's share but takes the withheld amount and the columns
    // ending in _S. A refused row is identified by its ID, which the query selects for this
    // purpose although no staged column uses it.
    static const TipoSagres tipo = previdencia(
        {u"PrevSegurados"_s, u"ContribuicaoPrevidenciariaSegurado.txt"_s, u"52. ContribuicaoPrevidenciariaSegurado"_s,
         u"52/52"_s, u"SGR_PS_SEGURADO"_s},
        u"ID"_s, {
        .campos = camposPrevidencia(u"PSS"_s, {{"_BASE_CALCULO", "BASECALCULO"},
                                               {"_RETIDO", "RETIDO"},
                                               {"_VL_CONTABILIZADO", "CONTABILIZADO_S"},
                                               {"_VL_RECOLHIDO_PRINCIPAL", "RECOLHIDOPRINCIPAL_S"},
                                               {"_VL_RECOLHIDO_MJ", "RECOLHIDOMULTAS_S"}}),
        .ordem = u"PSS_REGIME, PSS_TP_FOLHA"_s,
    });
    return tipo;
}

}
