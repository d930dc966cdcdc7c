// The commitment, cancellation and reinforcement kinds of the SAGRES run.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <QDate>

#include <any>
#include <map>
#include <vector>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// A default-constructed QVariant, so null and not an empty text. tipoEmpenho hands it out for a
// modality it does not know.
const QVariant TextoNulo;

// The match is exact and case-sensitive. A code outside the table, an empty one included, comes
// out as "09", the same as "F": "1" gives "03", while "i" gives "09" and not the "08" of "I".
QString modalidadeLicitacao(const QString &tipo)
{
    static const std::map<QString, QString> tabela{
        {u"0"_s, u"07"_s}, {u"1"_s, u"03"_s}, {u"2"_s, u"02"_s}, {u"3"_s, u"01"_s}, {u"4"_s, u"04"_s},
        {u"5"_s, u"05"_s}, {u"6"_s, u"00"_s}, {u"I"_s, u"08"_s}, {u"F"_s, u"09"_s}, {u"R"_s, u"10"_s}};
    const auto it = tabela.find(tipo);
    return it == tabela.end() ? u"09"_s : it->second;
}

// "O" 1, "E" 2, "G" 3; any other modality has no type, and its insert is refused.
QVariant tipoEmpenho(const QString &modalidade)
{
    if (modalidade == u"O"_s)
        return u"1"_s;
    if (modalidade == u"E"_s)
        return u"2"_s;
    if (modalidade == u"G"_s)
        return u"3"_s;
    return TextoNulo;
}

// The bidding number: empty without a bidding, nine zeros when its row is missing.
QVariant numeroLicitacao(const LinhaSagres &l)
{
    // The order of the two tests matters. LICCOD comes from a left join, so it is null both
    // without a bidding and when the bidding's row is missing. Testing EMPLICITACAO first keeps a
    // commitment without a bidding from getting the nine zeros.
    if (l.valor(u"EMPLICITACAO"_s).isNull())
        return QString();
    if (l.valor(u"LICCOD"_s).isNull())
        return u"000000000"_s;
    return NumeroSagres(l.texto(u"LICNUMERO"_s).left(9), 9);
}

// The ordering officers of every organ and unit, read once per run, each
// unit's in the order of their start and person.
struct Ordenador {
    QDate inicio;
    QDate final;   // invalid: still in office
    // Empty when the officer's person row is missing, since the query left-joins PESSOA. Such an
    // officer still counts as found.
    QString cpf;
};
using Ordenadores = std::map<QString, std::vector<Ordenador>>;

// The separator keeps pairs apart that would run together: organ "1" with unit "12" and organ "11"
// with unit "2" would both read "112". leOrdenadores and ordenadorDe both build their keys here,
// so the map and its lookups cannot drift apart.
QString chaveUnidade(const QString &orgao, const QString &unidade)
{
    return orgao + u'\x1f' + unidade;
}

// The result must hold exactly an Ordenadores, because ordenadorDe casts the row's dados() back to
// that type and std::any_cast throws on another.
std::any leOrdenadores(platform::Database &db, const ContextoSagres &)
{
    Ordenadores r;
    // One ORDER BY over the whole table is enough, as push_back keeps that order inside each
    // unit's list. Null starts are filtered out because an invalid QDate sorts before the valid
    // ones and would pass as already started.
    platform::Query q = db.query(u"SELECT O.UOOORGAO, O.UOOUNIDADE, O.UOOINICIO, O.UOOFINAL, P.PESCPF"
                                 " FROM UND_ORC_ORD O LEFT JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA"
                                 " WHERE O.UOOINICIO IS NOT NULL ORDER BY O.UOOINICIO, O.UOOPESSOA"_s);
    q.exec();
    // The two dates are read by position, 2 for UOOINICIO and 3 for UOOFINAL. A change to the
    // order of the SELECT list has to be repeated here.
    while (q.next())
        r[chaveUnidade(q.text(u"UOOORGAO"_s), q.text(u"UOOUNIDADE"_s))].push_back(
            {q.value(2).toDate(), q.isNull(3) ? QDate() : q.value(3).toDate(), q.text(u"PESCPF"_s)});
    return r;
}

// The officer in office on the commitment date: started on or before it and
// not ended before it; none gives null.
const Ordenador *ordenadorDe(const LinhaSagres &l)
{
    const auto &todos = std::any_cast<const Ordenadores &>(l.dados());
    const auto it = todos.find(chaveUnidade(l.texto(u"EMPORGAO"_s), l.texto(u"EMPUNIDADE"_s)));
    const QDate data = l.valor(u"EMPDATA"_s).toDate();
    if (it == todos.end() || !data.isValid())
        return nullptr;
    // Both ends of a term are inclusive and the first match wins, so overlapping terms go to the
    // earlier start, then the lower person code. With one officer until 30 June and another from
    // 30 June, a commitment of 30 June gets the first and one of 1 July the second.
    for (const Ordenador &o : it->second)
        if (o.inicio <= data && (!o.final.isValid() || o.final >= data))
            return &o;
    return nullptr;
}

// A history under 50 characters; no ordering officer on the commitment's date.
std::vector<RegraSagres> regrasEmpenho()
{
    // A rule's test is true for the case it reports. The history is measured as staged, after the
    // filter and the width of 510, so removed characters do not count towards the 50. The second
    // rule repeats the lookup instead of testing the staged CPF, so an officer with an empty CPF
    // is not reported as missing.
    return {
        {[](const LinhaSagres &l) { return l.estagiado(u"EMP_HITORICO"_s).toString().size() < 50; }, u"Empenho"_s,
         u"Empenho"_s, u"Histórico"_s, u"Histórico do empenho contém menos de 50 caracteres"_s, u"EMPHISTORICO"_s,
         u"EMPNUMERO"_s},
        {[](const LinhaSagres &l) { return !ordenadorDe(l); }, u"Empenho"_s, u"Ordenador"_s, {},
         u"Não encontrado ordenador para este enpenho"_s, u"EMPNUMERO"_s, u"EMPNUMERO"_s},
    };
}

}

QString NumeroDocumentoSagres(const QString &numero)
{
    // Takes positions 0 to 3 and 5 to 7 and skips the one at 4, whatever it holds: "1234/567"
    // gives "1234567". A shorter number gives a shorter result.
    return numero.left(4) + numero.mid(5, 3);
}

CampoSagres CampoUnidadeOrcamentariaSagres(const QString &coluna)
{
    // The source query must select both EMPORGAO and EMPUNIDADE. The cancellations get them
    // through their join to EMPENHO.
    return {coluna, TipoCampo::Texto, 10, [](const LinhaSagres &l) {
                return QVariant(NumeroSagres(l.texto(u"EMPORGAO"_s) + l.texto(u"EMPUNIDADE"_s), 10));
            }};
}

// The columns are matched by position, so the caller's array must follow this order. The PA source
// is used twice, as a six-wide number for colunas[3] and as a one-character text for colunas[4].
// Positions 5 and 7 are constants and read nothing from the row.
std::vector<CampoSagres> ClassificacaoEmpenhoSagres(const QString &origem, const std::array<QString, 8> &colunas)
{
    return {
        CampoTextoSagres(colunas[0], origem + u"FUNCAO"_s, 2),
        CampoTextoSagres(colunas[1], origem + u"SUBFUNCAO"_s, 3),
        CampoTextoSagres(colunas[2], origem + u"PROGRAMA"_s, 4),
        CampoNumeroSagres(colunas[3], origem + u"PA"_s, 6),
        CampoTextoSagres(colunas[4], origem + u"PA"_s, 1),
        CampoConstanteSagres(colunas[5], u"000000"_s),
        CampoTextoSagres(colunas[6], origem + u"NATUREZA"_s, 6),
        CampoConstanteSagres(colunas[7], u"999"_s),
    };
}

CampoSagres CampoNumeroEmpenhoSagres(const QString &coluna)
{
    return {coluna, TipoCampo::Texto, 7,
            [](const LinhaSagres &l) { return QVariant(NumeroDocumentoSagres(l.texto(u"EMPNUMERO"_s))); }};
}

const TipoSagres &TipoEmpenhoSagres()
{
    // Built once, on the first call, so callers may keep the reference. The count can leave out
    // LICITACAO because a left join drops no commitment, and adds none while LICCOD is unique.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Empenho"_s, u"Empenhos.txt"_s, u"14. Empenhos"_s, u"14/52"_s, u"SGR_EMPENHO"_s}, {
        .fonte = u"SELECT E.EMPCOD, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, E.EMPSUBFUNCAO, E.EMPPROGRAMA,"
        " E.EMPPA, E.EMPNATUREZA, E.EMPTIPOLICITACAO, E.EMPMODALIDADE, E.EMPDATA, E.EMPVALOR, E.EMPHISTORICO,"
        " E.EMPDOCPESSOA, E.EMPLICITACAO, L.LICCOD, L.LICNUMERO, E.EMPFONTERECURSO"
        " FROM EMPENHO E"
        " LEFT JOIN LICITACAO L ON L.LICCOD = E.EMPLICITACAO"
        " WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*) FROM EMPENHO E WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES"_s,
        .campos = MaisCamposSagres(
            MaisCamposSagres({CampoConstanteSagres(u"EMP_TCE"_s, u"000000"_s), CampoExercicioSagres(u"EMP_ANO"_s),
                              CampoUnidadeOrcamentariaSagres(u"EMP_UORC"_s)},
                             ClassificacaoEmpenhoSagres(u"EMP"_s, {u"EMP_FUNCAO"_s, u"EMP_SUBFUNCAO"_s, u"EMP_PROGRAMA"_s,
                                                                   u"EMP_ACAO"_s, u"EMP_ID_ACAO"_s, u"EMP_TCEII"_s,
                                                                   u"EMP_NATUREZA"_s, u"EMP_SUBELEMENTO"_s})), {
            {u"EMP_MOD_LICITACAO"_s, TipoCampo::Texto, 2,
             [](const LinhaSagres &l) { return QVariant(modalidadeLicitacao(l.texto(u"EMPTIPOLICITACAO"_s))); }},
            CampoNumeroEmpenhoSagres(u"EMP_NUMERO"_s),
            {u"EMP_TIPO"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return tipoEmpenho(l.texto(u"EMPMODALIDADE"_s)); }},
            {u"EMP_DATA"_s, TipoCampo::Texto, 8,
             [](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(u"EMPDATA"_s))); }},
            CampoValorSagres(u"EMP_VALOR"_s, u"EMPVALOR"_s),
            {u"EMP_HITORICO"_s, TipoCampo::Texto, 510,
             [](const LinhaSagres &l) {
                 // The filter runs before the width is applied, so characters that are removed
                 // take up none of the 510.
                 return QVariant(TextoSagres(RemoveCaracteresInvalidos(l.texto(u"EMPHISTORICO"_s)), 510));
             }},
            {u"EMP_DOC_CREDOR"_s, TipoCampo::Texto, 14,
             [](const LinhaSagres &l) { return QVariant(NumeroSagres(l.texto(u"EMPDOCPESSOA"_s), 14)); }},
            {u"EMP_NUMERO_LIC"_s, TipoCampo::Texto, 9, numeroLicitacao},
            CampoDigitosSagres(u"EMP_FONTERECURSO"_s, u"EMPFONTERECURSO"_s, 6),
            {u"EMP_CPF_ORDENADOR"_s, TipoCampo::Texto, 11, [](const LinhaSagres &l) {
                 // Null when nobody was in office. The field then takes a null text, and the
                 // second rule of regrasEmpenho reports the commitment by the same lookup.
                 const Ordenador *o = ordenadorDe(l);
                 return QVariant(o ? TextoSagres(o->cpf, 11) : QString());
             }},
            {u"EMP_ELEMENTO"_s, TipoCampo::Texto, 2,
             [](const LinhaSagres &l) { return QVariant(l.texto(u"EMPNATUREZA"_s).mid(4, 2)); }},
            CampoConstanteSagres(u"EMP_TCEIII"_s, u"000000"_s),
        }),
        .recusa = RecusaSagres::Erro,
        .textosRecusa = [](const LinhaSagres &l) {
            const QString numero = l.texto(u"EMPNUMERO"_s);
            return TextosRecusaSagres{u"Gestor"_s, u"Gestor"_s, {}, numero.left(40), numero};
        },
        .prepara = leOrdenadores,
        .regras = regrasEmpenho(),
    });
    return tipo;
}

const TipoSagres &TipoEstornoEmpenhoSagres()
{
    // The inner join leaves out a cancellation whose commitment row is missing, since the unit and
    // commitment number come from there. No prepara is set, so fields here cannot use ordenadorDe.
    static const TipoSagres tipo = NoLugarSagres(
        {u"EstEmp"_s, u"EmpenhoEstorno.txt"_s, u"15. EmpenhoEstorno"_s, u"15/52"_s, u"SGR_EMPENHO_ESTORNO"_s}, {
        .fonte = u"SELECT A.EMACOD, A.EMANOTA, A.EMADATA, A.EMAVALOR, A.EMAHISTORICO, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE"
        " FROM EMPENHOANULACAO A"
        " JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO"
        " WHERE EXTRACT(MONTH FROM A.EMADATA) = :MES"_s,
        .parametros = ParametrosMesSagres,
        .campos = {
            CampoConstanteSagres(u"ESTE_TCE"_s, u"000000"_s),
            CampoExercicioSagres(u"ESTE_ANO"_s),
            CampoUnidadeOrcamentariaSagres(u"ESTE_UROC"_s),
            CampoNumeroEmpenhoSagres(u"ESTE_NUMERO_EMPENHO"_s),
            {u"ESTE_NUMERO"_s, TipoCampo::Texto, 7,
             [](const LinhaSagres &l) { return QVariant(NumeroDocumentoSagres(l.texto(u"EMANOTA"_s))); }},
            {u"ESTE_DATA"_s, TipoCampo::Texto, 8,
             [](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(u"EMADATA"_s))); }},
            CampoValorSagres(u"ESTE_VALOR"_s, u"EMAVALOR"_s),
            {u"ESTE_HISTORICO"_s, TipoCampo::Texto, 150,
             [](const LinhaSagres &l) {
                 return QVariant(TextoSagres(RemoveCaracteresInvalidos(l.texto(u"EMAHISTORICO"_s)), 150));
             }},
            CampoConstanteSagres(u"ESTE_TCEII"_s, u"000000"_s),
            // Two cancellations of one commitment and note number are two rows.
            CampoChaveSagres(u"ESTE_ANULACAO"_s, u"EMACOD"_s),
        },
        .recusa = RecusaSagres::Silencio,
    });
    return tipo;
}

const TipoSagres &TipoReforcoEmpenhoSagres()
{
    // Carries a name, title and position but no source query and no fields, so it describes no
    // rows.
    static const TipoSagres tipo{
        .botao = u"refemp"_s,
        .arquivo = u"EmpenhoReforco.txt"_s,
        .titulo = u"16. EmpenhoReforco"_s,
        .posicao = u"16/52"_s,
        .recusa = RecusaSagres::Silencio,
    };
    return tipo;
}

}
