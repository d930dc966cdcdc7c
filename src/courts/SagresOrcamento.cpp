// The budget kinds of the SAGRES run: the budget laws, budget units,
// programmes and actions, the appropriations with their updates and decrees,
// and the revenue side (natures, forecast, sources). They write the whole
// budget at every competence; the updates and decrees take the competence's
// month alone.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <any>
#include <map>
#include <vector>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// Initialised with this file's other globals, while the kinds below copy it into their fields on
// their first call. That first call must therefore come after static initialisation, not from
// another file's global.
const QString Zeros6 = u"000000"_s;

// A text never staged as null (a key column takes "" for a missing value).
QString cheio(const QString &texto)
{
    // Null and empty texts compare equal in Qt, so the test has to be isNull(). An empty text that
    // is not null passes through unchanged.
    return texto.isNull() ? u""_s : texto;
}

// A staged text filtered of the characters the court refuses when the line is built.
QVariant semInvalidos(const QVariant &valor)
{
    // PRG_NOME and ACA_NOME pass this as their last member. The staged column keeps the characters
    // as they were, so a rule that reads the staged name sees the unfiltered text.
    return RemoveCaracteresInvalidos(valor.toString());
}

// --- Budget laws --------------------------------------------------------------

struct LeiSagres {
    // The LEITIPO code, plain ASCII and so read with fromLatin1. The message beside it carries
    // accents and has to go through fromUtf8.
    const char *tipo;
    const char *falta;
};
// In the order the run asks for them.
const LeiSagres LeisSagres[] = {
    {"1", "Falta Informar Dados da Lei Orçamentária Anual-LOA. "},
    {"8", "Falta Informar Dados da Lei de Diretizes Orçamentária-LDO. "},
    {"7", "Falta Informar Dados do Plano Plurianual-PPA. "},
};

// Gives the message of the first law type with no row, or a null text when all three exist. If
// both "8" and "7" are missing, the answer names "8" alone. The codes are the same three that the
// query of TipoOrcamentoSagres looks up, and that query yields no row when one of them is absent,
// so the two lists must change together.
QString faltaLei(platform::Database &db, const ContextoSagres &)
{
    for (const LeiSagres &lei : LeisSagres)
        if (!db.exists(u"SELECT 1 FROM LEIMUNICIPAL WHERE LEITIPO = :TIPO"_s,
                       {{u"TIPO"_s, QString::fromLatin1(lei.tipo)}}))
            return QString::fromUtf8(lei.falta);
    return {};
}

// A law's date and number, its source fields prefixed (LOADATA, LOANUMERO).
CampoSagres dataLei(const QString &coluna, const QString &lei)
{
    // The column name is put together once, when the field is built, and the reader holds its own
    // copy because it outlives this call. With "LOA" it reads LOADATA, which must exist as an
    // alias in the source query.
    return {coluna, TipoCampo::Texto, 8,
            [campo = lei + u"DATA"_s](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(campo))); }};
}

// --- Appropriations -------------------------------------------------------------

// The classification shared by the appropriations and their updates: the
// exercise, the budget unit, function, sub-function, programme, action, its
// type and the source (the kind's own column), columns named with the
// kind's prefix where the layouts name them apart.
std::vector<CampoSagres> classificacaoDotacao(const QString &prefixo, const QString &campoFonte)
{
    // Makes a reader for one source column. The inner lambda copies the name, since the reader is
    // called long after this function has returned, and cheio turns a missing value into an empty
    // text instead of null.
    const auto como = [](const QString &campo) {
        return [campo](const LinhaSagres &l) { return QVariant(cheio(l.texto(campo))); };
    };
    return {
        CampoExercicioSagres(prefixo + u"_VIGENCIA"_s),
        {u"UORC_CD_LOA"_s, TipoCampo::Texto, 10,
         [](const LinhaSagres &l) {
             // Organ and unit are joined as text before the width of 10 is applied, organ first:
             // "02" and "003" go in as "02003".
             return QVariant(NumeroSagres(l.texto(u"DOTCODORGAO"_s) + l.texto(u"DOTCODUNIDADE"_s), 10));
         }},
        {prefixo + u"_CD_FUNCAO"_s, TipoCampo::Texto, 2, como(u"DOTCODFUNCAO"_s)},
        {prefixo + u"_CD_SUBFUNCAO"_s, TipoCampo::Texto, 3, como(u"DOTCODSUBFUNCAO"_s)},
        {u"PRG_CODIGO"_s, TipoCampo::Texto, 4, como(u"DOTCODPROGRAMA"_s)},
        CampoNumeroSagres(u"ACA_CODIGO"_s, u"DOTNUMIDENT"_s, 6),
        {u"ACA_IDENTIFICACAO"_s, TipoCampo::Texto, 1, como(u"DOTCODTIPO"_s)},
        CampoDigitosSagres(prefixo + u"_FONTE_RECURSO"_s, campoFonte, 6),
    };
}

CampoSagres naturezaDotacao(const QString &coluna)
{
    // cheio comes last, so the column is not null even if the shortened element is. Appropriations
    // and updates share this under their own column names.
    return {coluna, TipoCampo::Texto, 6,
            [](const LinhaSagres &l) { return QVariant(cheio(TextoSagres(l.texto(u"DOTELEMENTO"_s), 6))); }};
}

// The key of an appropriation line: its classification and nature run together.
QVariant classeDotacao(const LinhaSagres &l)
{
    // Works on the staged values and not on the source row, so the key is made of the same texts
    // that the line's columns hold. That is why camposDotacao adds DOT_CLASS after the columns
    // read here.
    QString chave;
    // These names must match the staged columns letter for letter, including those without the DOT
    // prefix. The parts are joined with nothing between them: function "10", sub-function "301"
    // and programme "0001" add "103010001". The amount is not part of the key.
    for (const char *coluna : {"DOT_VIGENCIA", "UORC_CD_LOA", "DOT_CD_FUNCAO", "DOT_CD_SUBFUNCAO", "PRG_CODIGO",
                               "ACA_CODIGO", "ACA_IDENTIFICACAO", "DOT_FONTE_RECURSO", "DOT_NATUREZA"})
        chave += l.estagiado(QString::fromLatin1(coluna)).toString();
    return chave;
}

std::vector<CampoSagres> camposDotacao()
{
    std::vector<CampoSagres> campos{CampoConstanteSagres(u"DOT_TCE"_s, Zeros6)};
    // The returned vector is a temporary that lives until the loop ends, so its fields can be
    // moved out instead of copied. The order of the appends is the order of the columns.
    for (CampoSagres &c : classificacaoDotacao(u"DOT"_s, u"DPFCODFONTE"_s))
        campos.push_back(std::move(c));
    campos.push_back(CampoConstanteSagres(u"DOT_TCEII"_s, Zeros6));
    campos.push_back(naturezaDotacao(u"DOT_NATUREZA"_s));
    campos.push_back(CampoValorSagres(u"DOT_VALOR"_s, u"DPFVALOR"_s));
    campos.push_back(CampoConstanteSagres(u"DOT_TCEIII"_s, QString(38, u'0')));
    // TipoDotacaoSagres names this column as its key and DOT_VALOR as its value column, so
    // renaming either one here means changing it there too.
    campos.push_back({u"DOT_CLASS"_s, TipoCampo::Texto, 0, classeDotacao, false});
    return campos;
}

// The alteration type of a decree detail by its type, from the first of its
// amounts above zero (surplus, excess, credit, annulment) or none of them.
struct AlteracaoSagres {
    // The table fills these by position, in the same order in which tipoAlteracao tests the
    // amounts. Swapping two members would silently swap their codes.
    QString superavit, excesso, credito, anulacao, nenhum;
};
// Types "A" and "E" give one code whatever the amounts are, even when none is above zero. Types
// "S" and "X" depend on the amount, and with none above zero they give an empty text.
const std::map<QString, AlteracaoSagres> &TiposAlteracaoSagres()
{
    static const std::map<QString, AlteracaoSagres> tabela{
        {u"A"_s, {u"11"_s, u"11"_s, u"11"_s, u"11"_s, u"11"_s}},
        {u"S"_s, {u"02"_s, u"03"_s, u"01"_s, u"04"_s, u""_s}},
        {u"X"_s, {u"07"_s, u"09"_s, u"06"_s, u"08"_s, u""_s}},
        {u"E"_s, {u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s}},
    };
    return tabela;
}

// The first positive amount decides and the later ones are not looked at. Type "S" with no
// surplus, an excess of 500 and an annulment of 200 gives "03"; the same type with the annulment
// alone gives "04".
QVariant tipoAlteracao(const LinhaSagres &l)
{
    const auto it = TiposAlteracaoSagres().find(l.texto(u"CADTIPO"_s));
    // A type outside the table ends as an empty text, the same result as an "S" or "X" without a
    // positive amount.
    if (it == TiposAlteracaoSagres().end())
        return u""_s;
    // Strictly above zero, so a negative amount is passed over just like a zero one.
    const auto positivo = [&](const char *campo) {
        return Currency::fromVariant(l.valor(QString::fromLatin1(campo))).units() > 0;
    };
    const AlteracaoSagres &a = it->second;
    if (positivo("CADSUPERAVIT"))
        return a.superavit;
    if (positivo("CADEXCESSO"))
        return a.excesso;
    if (positivo("CADCREDITO"))
        return a.credito;
    if (positivo("CADANULACAO"))
        return a.anulacao;
    return a.nenhum;
}

std::vector<CampoSagres> camposAtualizacao()
{
    // Follows the layout of the appropriations up to the source, with the ATU prefix and the
    // decree detail's own source column, CADFONTERECURSO, in place of DPFCODFONTE.
    std::vector<CampoSagres> campos{CampoConstanteSagres(u"ATU_TCE"_s, Zeros6)};
    for (CampoSagres &c : classificacaoDotacao(u"ATU"_s, u"CADFONTERECURSO"_s))
        campos.push_back(std::move(c));
    campos.push_back(CampoConstanteSagres(u"ATU_TCEII"_s, Zeros6));
    campos.push_back(CampoConstanteSagres(u"ATU_TP_NORMA"_s, u"1"_s));
    campos.push_back(CampoDigitosSagres(u"ATU_NM_NORMA"_s, u"CRANUMERODECRETO"_s, 9));
    // No type writes nothing: the line is two characters shorter.
    campos.push_back({u"ATU_TP_ALTERACAO"_s, TipoCampo::Livre, 2, tipoAlteracao});
    campos.push_back(naturezaDotacao(u"ATU_NATUREZA"_s));
    // VALOR is the grouped sum from the query, not the detail's own amount. Two details of 100 and
    // 50 with the same appropriation, decree and type are two rows, and both carry 150.
    campos.push_back(CampoValorSagres(u"ATU_VALOR"_s, u"VALOR"_s));
    campos.push_back(CampoConstanteSagres(u"ATU_TCEIII"_s, Zeros6));
    return campos;
}

// --- Revenue --------------------------------------------------------------------

// The court's numbers of the budget units by their organ and unit run
// together, the first unit of a code by organ and unit.
using UnidadesTce = std::map<QString, QString>;

// The result must hold exactly a UnidadesTce, the type unidadeTce casts back to. Units without a
// unified code are left out, as no forecast could find them.
std::any leUnidadesTce(platform::Database &db, const ContextoSagres &)
{
    UnidadesTce r;
    platform::Query q = db.query(u"SELECT UNDUNIFICADO, UNDCODORGAOTCMPA FROM UNIDADEORCAMENTARIA"
                                 " WHERE UNDUNIFICADO IS NOT NULL ORDER BY UNDCODORGAO, UNDCODIGO"_s);
    q.exec();
    // emplace leaves an existing key alone, so the first row of a repeated code wins, and the
    // ORDER BY decides which row that is. Assigning with [] would keep the last one instead.
    while (q.next())
        r.emplace(q.text(u"UNDUNIFICADO"_s), q.text(u"UNDCODORGAOTCMPA"_s));
    return r;
}

QVariant unidadeTce(const LinhaSagres &l)
{
    const auto &unidades = std::any_cast<const UnidadesTce &>(l.dados());
    // A forecast without a unit is sent straight to end(), so a null code and an unknown code
    // share one path and both give an empty text.
    const auto it = l.valor(u"ORCORGAOUNIDADE"_s).isNull() ? unidades.end()
                                                            : unidades.find(l.texto(u"ORCORGAOUNIDADE"_s));
    return it == unidades.end() ? u""_s : TextoSagres(it->second, 6);
}

// What a missing chart account looks like once RRE_CD_PCASP is filled to its width. The second
// rule of TipoRelacionamentoReceitaSagres compares against it, so its length must stay equal to
// that column's 20.
const QString SemContaPcasp(20, u'0');


}

// The source joins three single laws without a condition between them, which gives one row, or
// none if a law is missing. The requisito is what puts a name to the missing law. The aliases
// LOADATA, LOANUMERO and their like are what the fields read, so they must stay in step with
// dataLei.
const TipoSagres &TipoOrcamentoSagres()
{
    // The first law of each type by its code.
    static const TipoSagres tipo = NoLugarSagres(
        {u"orc2017"_s, u"Orcamento.txt"_s, u"Dados do Orçamento"_s, u"1/52"_s, u"SGR_ORC"_s}, {
        .fonte = u"SELECT LOA.LEIDATA AS LOADATA, LOA.LEINUMERO AS LOANUMERO, LDO.LEIDATA AS LDODATA,"
                 " LDO.LEINUMERO AS LDONUMERO, PPA.LEIDATA AS PPADATA, PPA.LEINUMERO AS PPANUMERO"
                 " FROM LEIMUNICIPAL LOA, LEIMUNICIPAL LDO, LEIMUNICIPAL PPA"
                 " WHERE LOA.LEICOD = (SELECT MIN(LEICOD) FROM LEIMUNICIPAL WHERE LEITIPO = '1')"
                 " AND LDO.LEICOD = (SELECT MIN(LEICOD) FROM LEIMUNICIPAL WHERE LEITIPO = '8')"
                 " AND PPA.LEICOD = (SELECT MIN(LEICOD) FROM LEIMUNICIPAL WHERE LEITIPO = '7')"_s,
        .campos =
            {
                CampoConstanteSagres(u"ORC_TCE"_s, Zeros6),
                CampoExercicioSagres(u"ORC_VIGENCIA"_s),
                dataLei(u"ORC_DATA_LOA"_s, u"LOA"_s),
                CampoDigitosSagres(u"ORC_NUMERO_LOA"_s, u"LOANUMERO"_s, 9),
                dataLei(u"ORC_DATA_LDO"_s, u"LDO"_s),
                CampoDigitosSagres(u"ORC_NUMERO_LDO"_s, u"LDONUMERO"_s, 9),
                dataLei(u"ORC_DATA_PPA"_s, u"PPA"_s),
                CampoDigitosSagres(u"ORC_NUMERO_PPA"_s, u"PPANUMERO"_s, 9),
                CampoConstanteSagres(u"ORC_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"PPANUMERO"_s),
        .requisito = faltaLei,
    });
    return tipo;
}

const TipoSagres &TipoUnidadeOrcamentariaSagres()
{
    // RDB$DATABASE is Firebird's system table with a single row, which is how the count comes to
    // one. The rule looks at the staged court number, so a unit is reported when that column ends
    // up empty, whatever the source held.
    static const TipoSagres tipo = NoLugarSagres(
        {u"uorc"_s, u"UnidadeOrcamentaria.txt"_s, u"Unidades Orcamentarias"_s, u"2/52"_s, u"SGR_UORC"_s}, {
        .fonte = u"SELECT UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA FROM UNIDADEORCAMENTARIA"_s,
        // The row bar counts against a total of one.
        .contagem = u"SELECT 1 FROM RDB$DATABASE"_s,
        .campos =
            {
                CampoConstanteSagres(u"UORC_TCE"_s, Zeros6),
                CampoNumeroSagres(u"UORC_CD_LOA"_s, u"UNDUNIFICADO"_s, 10),
                CampoTextoSagres(u"UORC_NOME"_s, u"UNDNOME"_s, 50),
                CampoTextoSagres(u"UORC_CD_TCE"_s, u"UNDCODORGAOTCMPA"_s, 6),
                CampoConstanteSagres(u"UORC_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"UNDUNIFICADO"_s),
        .regras = {{[](const LinhaSagres &l) { return l.estagiado(u"UORC_CD_TCE"_s).toString().isEmpty(); },
                    u"U. Orc."_s, {}, u"Unidade TCE"_s, u"Falta informar número da unidade jurisdicionada TCE"_s,
                    u"UNDCODORGAOTCMPA"_s, u"UNDUNIFICADO"_s}},
    });
    return tipo;
}

const TipoSagres &TipoProgramasSagres()
{
    // The rule measures the code as staged and reports a length other than four. PRG_NOME is
    // staged as read and filtered when the line is built.
    static const TipoSagres tipo = NoLugarSagres(
        {u"progs"_s, u"Programas.txt"_s, u"Programas"_s, u"3/52"_s, u"SGR_PROGRAMAS"_s}, {
        .fonte = u"SELECT PROCODIGO, PRONOME, PRODESCRICAO FROM PROGRAMAS"_s,
        .contagem = u"SELECT COUNT(*) FROM PROGRAMAS"_s,
        .campos =
            {
                CampoConstanteSagres(u"PRG_TCE"_s, Zeros6),
                CampoDigitosSagres(u"PRG_CODIGO"_s, u"PROCODIGO"_s, 4),
                {u"PRG_NOME"_s, TipoCampo::Texto, 70,
                 [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"PRONOME"_s), 70)); }, true,
                 semInvalidos},
                {u"PRG_OBJETO"_s, TipoCampo::Texto, 150,
                 [](const LinhaSagres &l) {
                     // A programme with a null or empty description is described by its name. The
                     // name is then held to 70, as in PRG_NOME, and not to the 150 of this column.
                     const QString descricao = l.texto(u"PRODESCRICAO"_s);
                     return QVariant(descricao.isEmpty() ? TextoSagres(l.texto(u"PRONOME"_s), 70)
                                                         : TextoSagres(descricao, 150));
                 }},
                CampoConstanteSagres(u"PRG_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Programs"_s, u"Programs"_s, u"PROCODIGO"_s),
        .regras = {{[](const LinhaSagres &l) { return l.estagiado(u"PRG_CODIGO"_s).toString().size() != 4; },
                    u"Programs"_s, u"Programas"_s, u"Num programa"_s, u"Número inválido para um Programa de Gonerno"_s,
                    u"PROCODIGO"_s, u"PROCODIGO"_s}},
    });
    return tipo;
}

const TipoSagres &TipoAcaoSagres()
{
    // PRJPROGRAMA feeds no column and is selected for the refusal text alone, so it must stay in
    // the query. ACA_CODIGO and ACA_IDENTIFICACAO have the same names and widths as in
    // classificacaoDotacao; change them together, or appropriations will no longer carry the same
    // action code.
    static const TipoSagres tipo = NoLugarSagres(
        {u"ACAO"_s, u"Acao.txt"_s, u"Ação - Projetos e Atividades   "_s, u"4/52"_s, u"SGR_ACAO"_s}, {
        .fonte = u"SELECT PRJNUMIDENT, PRJNOME, PRJTIPO, PRJPROGRAMA FROM PROJETOSATIVIDADES"_s,
        .contagem = u"SELECT COUNT(*) FROM PROJETOSATIVIDADES"_s,
        .campos =
            {
                CampoConstanteSagres(u"ACA_TCE"_s, Zeros6),
                CampoNumeroSagres(u"ACA_CODIGO"_s, u"PRJNUMIDENT"_s, 6),
                {u"ACA_NOME"_s, TipoCampo::Texto, 70,
                 [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"PRJNOME"_s), 70)); }, true,
                 semInvalidos},
                CampoTextoSagres(u"ACA_IDENTIFICACAO"_s, u"PRJTIPO"_s, 1),
                CampoConstanteSagres(u"ACA_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        // The action's programme.
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"PRJPROGRAMA"_s),
    });
    return tipo;
}

const TipoSagres &TipoDotacaoSagres()
{
    // One row per appropriation and source: an appropriation split over two sources gives two
    // rows, and one without a source gives none. The count repeats the join so that its total
    // matches the rows read.
    static const TipoSagres tipo = NoLugarSagres(
        {u"DOTACAO"_s, u"Dotacao.txt"_s, u"Dotação - Fontes de Recurso"_s, u"5/52"_s, u"SGR_DOTACAO"_s}, {
        .fonte = u"SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA,"
                 " D.DOTNUMIDENT, D.DOTCODTIPO, D.DOTELEMENTO, F.DPFCODFONTE, F.DPFVALOR"
                 " FROM DOTACOES D JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO"_s,
        .contagem = u"SELECT COUNT(*) FROM DOTACOES D JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO"_s,
        .campos = camposDotacao(),
        .recusa = RecusaSagres::Acumula,
        .chave = {u"DOT_CLASS"_s},
        .colunaValor = u"DOT_VALOR"_s,
    });
    return tipo;
}

// The month is tested twice, inside the grouped sum and on the outer rows, and both must use the
// same :MES or a detail would meet no sum. The count can leave the sum out: it is grouped by the
// three columns it is joined on, so it adds no rows, and as a left join it removes none.
const TipoSagres &TipoAtualizacaoOrcamentariaSagres()
{
    // The month's decree details, each with the sum of the details of its
    // appropriation, decree and type (grouped once, not looked up per row).
    static const TipoSagres tipo = NoLugarSagres(
        {u"atuorc"_s, u"AtualizacaoOrcamentaria.txt"_s, u"Dotação - Fontes de Recurso"_s,
         u"12/52"_s, u"SGR_ATUALIZACAOORC"_s}, {
        .fonte = u"SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA,"
                 " D.DOTNUMIDENT, D.DOTCODTIPO, D.DOTELEMENTO, K.CADFONTERECURSO, K.CADTIPO, K.CADSUPERAVIT,"
                 " K.CADEXCESSO, K.CADCREDITO, K.CADANULACAO, C.CRANUMERODECRETO, S.VALOR"
                 " FROM DOTACOES D"
                 " JOIN CREDITOADICIONALDETALHE K ON K.CADDOTACAO = D.DOTREDUZIDO"
                 " JOIN CREDITOADICIONAL C ON C.CRACOD = K.CADCREDITOADICIONAL"
                 " LEFT JOIN (SELECT X.CADDOTACAO, X.CADCREDITOADICIONAL, X.CADTIPO, SUM(X.CADVALOR) AS VALOR"
                 "   FROM CREDITOADICIONALDETALHE X JOIN CREDITOADICIONAL Y ON Y.CRACOD = X.CADCREDITOADICIONAL"
                 "   WHERE EXTRACT(MONTH FROM Y.CRADATADECRETO) = :MES"
                 "   GROUP BY X.CADDOTACAO, X.CADCREDITOADICIONAL, X.CADTIPO) S"
                 "   ON S.CADDOTACAO = K.CADDOTACAO AND S.CADCREDITOADICIONAL = K.CADCREDITOADICIONAL"
                 "   AND S.CADTIPO = K.CADTIPO"
                 " WHERE EXTRACT(MONTH FROM C.CRADATADECRETO) = :MES"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*) FROM DOTACOES D"
                    " JOIN CREDITOADICIONALDETALHE K ON K.CADDOTACAO = D.DOTREDUZIDO"
                    " JOIN CREDITOADICIONAL C ON C.CRACOD = K.CADCREDITOADICIONAL"
                    " WHERE EXTRACT(MONTH FROM C.CRADATADECRETO) = :MES"_s,
        .campos = camposAtualizacao(),
        .recusa = RecusaSagres::Silencio,
    });
    return tipo;
}

const TipoSagres &TipoNormaAtualizacaoSagres()
{
    // NRM_NUMERO is built from the same decree number and width as ATU_NM_NORMA, and NRM_TP_NORMA
    // holds the same "1" as ATU_TP_NORMA. That is how an update line and its decree can be
    // matched, so both kinds must format them alike.
    static const TipoSagres tipo = NoLugarSagres(
        {u"normaatu"_s, u"NormaAtualizacao.txt"_s, u"Norma Atualizacao"_s, u"13/52"_s, u"SGR_NORMA_ATU"_s}, {
        // A decree without its law row is left out.
        .fonte = u"SELECT C.CRANUMERODECRETO, C.CRADATADECRETO, L.LEINUMERO"
                 " FROM CREDITOADICIONAL C JOIN LEIMUNICIPAL L ON L.LEICOD = C.CRALEI"
                 " WHERE EXTRACT(MONTH FROM C.CRADATADECRETO) = :MES"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*) FROM CREDITOADICIONAL WHERE EXTRACT(MONTH FROM CRADATADECRETO) = :MES"_s,
        .campos =
            {
                CampoConstanteSagres(u"NRM_TCE"_s, Zeros6),
                CampoExercicioSagres(u"NRM_ANO"_s),
                CampoDigitosSagres(u"NRM_NUMERO"_s, u"CRANUMERODECRETO"_s, 9),
                CampoDigitosSagres(u"NRM_LEI"_s, u"LEINUMERO"_s, 9),
                {u"NRM_DATA"_s, TipoCampo::Texto, 8,
                 [](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(u"CRADATADECRETO"_s))); }},
                CampoConstanteSagres(u"NRM_TP_NORMA"_s, u"1"_s),
                CampoConstanteSagres(u"NRM_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"LEINUMERO"_s),
        // The overall bar starts again from this file.
        .inicio = [](ContextoSagres &ctx) { ctx.ArquivosGerados = 0; },
    });
    return tipo;
}

// A nature with three forecast rows comes out three times, and one with no forecast not at all.
// For type 2 the condition is false on all rows, and the count repeats it so the total is zero as
// well. The chart account is left-joined so that a nature without one still arrives and can be
// reported by the second rule.
const TipoSagres &TipoRelacionamentoReceitaSagres()
{
    // One row per forecast row of a nature; a câmara (type 2) stages none.
    static const TipoSagres tipo = NoLugarSagres(
        {u"RelRec"_s, u"RelacionamentoReceitaOrcamentaria.txt"_s, u"Relacionamento Receita Orcamentaria "_s,
         u"8/52"_s, u"SGR_REL_RECEITA"_s}, {
        .fonte = u"SELECT N.NATCOD, N.NATNOME, N.NATCOD_TCEPE, N.NATPCASP, P.CODIGOTCEPE"
                 " FROM NATUREZARECEITA N"
                 " JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = N.NATCOD"
                 " LEFT JOIN NBCASP_PCASP P ON P.CODIGO = N.NATPCASP"
                 " WHERE CAST(:TIPO AS INTEGER) <> 2"_s,
        .parametros = [](const ContextoSagres &ctx) { return platform::Params{{u"TIPO"_s, ctx.TipoEntidade}}; },
        .contagem = u"SELECT COUNT(*) FROM NATUREZARECEITA N JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = N.NATCOD"
                    " WHERE CAST(:TIPO AS INTEGER) <> 2"_s,
        .campos =
            {
                CampoConstanteSagres(u"RRE_TCE"_s, Zeros6),
                CampoTextoSagres(u"RRE_CD_RECEITA_LOA"_s, u"NATCOD"_s, 11),
                CampoTextoSagres(u"RRE_NOME"_s, u"NATNOME"_s, 80),
                CampoTextoSagres(u"RRE_CD_RECEITA_TCE"_s, u"NATCOD_TCEPE"_s, 11),
                {u"RRE_CD_PCASP"_s, TipoCampo::Texto, 20,
                 [](const LinhaSagres &l) {
                     // Without a chart account the text is empty and the fill alone makes up the
                     // column, which is the run of zeros that SemContaPcasp stands for.
                     return QVariant(AlinhaTexto(20, u"0"_s, l.texto(u"CODIGOTCEPE"_s), u"F"_s));
                 }},
                CampoConstanteSagres(u"RRE_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Conta Extra"_s, u"Contas"_s, u"NATCOD"_s),
        // A nature without its court account, or without its chart account.
        .regras =
            {
                {[](const LinhaSagres &l) { return l.texto(u"NATCOD_TCEPE"_s).isEmpty(); }, u"Natureza Receita"_s,
                 u"CONTA_TCEPE"_s, u"Conta TCEPE"_s, u"Conta não vinculada À tabela TCE ou inxestente"_s, u"NATCOD_TCEPE"_s,
                 u"NATCOD"_s},
                {[](const LinhaSagres &l) { return l.estagiado(u"RRE_CD_PCASP"_s).toString() == SemContaPcasp; },
                 u"Natureza Receita"_s, u"PCASP"_s, u"Conta PCASP"_s, u"Conta não vinculada ao PCASP ou inxestente"_s,
                 u"NATPCASP"_s, u"NATCOD"_s},
            },
    });
    return tipo;
}

const TipoSagres &TipoPrevisaoReceitaSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"prevrec"_s, u"PrevisaoReceita.txt"_s, u"Receita Orçamentária"_s, u"11/52"_s, u"SGR_PREV_RECEITA"_s}, {
        .fonte = u"SELECT ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE FROM ORCAMENTORECEITA"_s,
        .contagem = u"SELECT COUNT(*) FROM ORCAMENTORECEITA"_s,
        .campos =
            {
                CampoConstanteSagres(u"PRE_TCE"_s, Zeros6),
                CampoExercicioSagres(u"PRE_ANO_LOA"_s),
                CampoTextoSagres(u"RRE_CD_RECEITA_TCE"_s, u"ORCNATUREZARECEITA"_s, 11),
                // A deduction's negative forecast is written positive.
                {u"PRE_VALOR"_s, TipoCampo::ValorVirgula, 16,
                 [](const LinhaSagres &l) {
                     // The sign is tested on the exact units, and the result stays a Currency
                     // inside the variant, so no rounding through a floating-point number takes
                     // place. A forecast of -1500 is staged as 1500, and zero stays zero.
                     const Currency previsao = Currency::fromVariant(l.valor(u"ORCPREVISAO"_s));
                     return QVariant::fromValue(previsao.units() < 0 ? -previsao : previsao);
                 }},
                {u"PRE_UNIDADE"_s, TipoCampo::Texto, 6, unidadeTce},
                CampoConstanteSagres(u"PRE_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Silencio,
        .prepara = leUnidadesTce,
    });
    // prepara and PRE_UNIDADE belong together: unidadeTce reads the map that leUnidadesTce built,
    // and without it the cast in unidadeTce would throw.
    return tipo;
}

const TipoSagres &TipoRelacionamentoFonteSagres()
{
    // The rule compares text, so the "00" in it is tied to the column's width of 2; a wider column
    // would need a longer text there. FNT_CODIGO is built like the source columns of the
    // appropriations and updates, digits to a width of 6, so that their codes agree.
    static const TipoSagres tipo = NoLugarSagres(
        {u"relfnt"_s, u"RelacionamentoFonteRecurso.txt"_s, u"42. Relacionamento Fonte Recurso"_s,
         u"42/52"_s, u"SGR_REL_FONTE"_s}, {
        .fonte = u"SELECT FONCOD, FONNOME, FONCODIGOTCEPE FROM FONTERECURSO"_s,
        .contagem = u"SELECT COUNT(*) FROM FONTERECURSO"_s,
        .campos =
            {
                CampoConstanteSagres(u"FNT_TCE"_s, Zeros6),
                CampoDigitosSagres(u"FNT_CODIGO"_s, u"FONCOD"_s, 6),
                CampoTextoSagres(u"FNT_NOME"_s, u"FONNOME"_s, 60),
                CampoNumeroSagres(u"FNT_CD_TCD"_s, u"FONCODIGOTCEPE"_s, 2),
                CampoConstanteSagres(u"FNT_TCEII"_s, Zeros6),
            },
        .recusa = RecusaSagres::Silencio,
        .regras = {{[](const LinhaSagres &l) { return l.estagiado(u"FNT_CD_TCD"_s).toString() == u"00"_s; },
                    u"Fonte de Recurso"_s, u"Fonte TCE"_s, u"Código TCE"_s, u"Código TCE inválido"_s,
                    u"FONCODIGOTCEPE"_s, u"FONCOD"_s}},
    });
    return tipo;
}

}
