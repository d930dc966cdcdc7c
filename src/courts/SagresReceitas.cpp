// The budget revenue and the extra-budget revenue and expense kinds of the
// SAGRES run. Every amount is a grouped read of its source table summed per
// key once per writer, whatever the number of forecast rows or of account and
// unit pairs it is looked up for.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <any>
#include <initializer_list>
#include <map>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

const QString Zeros20 = u"00000000000000000000"_s;

// A text never null: a key column takes an empty text for a missing value.
QString naoNulo(const QString &texto)
{
    return texto.isNull() ? u""_s : texto;
}

// A part of a key, compared as the database compares texts: trailing blanks
// do not count.
QString chave(QString parte)
{
    while (parte.endsWith(u' '))
        parte.chop(1);
    return parte + u'\x1f';
}

using Somas = std::map<QString, Currency>;

// The sums of a grouped read: its first columns the key, the last the amount;
// a row with a null key column matches nothing and is left out.
Somas leSomas(platform::Database &db, const QString &sql, const platform::Params &parametros)
{
    Somas r;
    platform::Query q = db.query(sql);
    q.bind(parametros).exec();
    const int valor = q.columnCount() - 1;
    while (q.next()) {
        QString k = u""_s;
        bool nulo = false;
        for (int i = 0; i < valor && !nulo; ++i) {
            nulo = q.isNull(i);
            k += chave(q.value(i).toString());
        }
        if (!nulo)
            r[k] += Currency::fromVariant(q.value(valor));
    }
    return r;
}

// The sum of a source row's key (its fields `campos`, in the read's order);
// a null field matches nothing.
Currency soma(const Somas &somas, const LinhaSagres &l, std::initializer_list<QString> campos)
{
    QString k = u""_s;
    for (const QString &c : campos) {
        const QVariant v = l.valor(c);
        if (v.isNull())
            return {};
        k += chave(v.toString());
    }
    const auto it = somas.find(k);
    return it == somas.end() ? Currency() : it->second;
}

// Each budget unit's court code by its organ and unit run together, the
// first unit of the code in key order.
using Unidades = std::map<QString, QString>;

Unidades leUnidades(platform::Database &db)
{
    Unidades r;
    platform::Query q = db.query(u"SELECT UNDUNIFICADO, UNDCODORGAOTCMPA FROM UNIDADEORCAMENTARIA"
                                 " WHERE UNDUNIFICADO IS NOT NULL ORDER BY UNDCODORGAO, UNDCODIGO"_s);
    q.exec();
    while (q.next())
        r.emplace(chave(q.text(u"UNDUNIFICADO"_s)), q.text(u"UNDCODORGAOTCMPA"_s));
    return r;
}

// What a writer of the revenue reads once: its sums and the units.
struct Dados {
    Somas somas;
    Unidades unidades;
};

const Dados &dados(const LinhaSagres &l)
{
    return std::any_cast<const Dados &>(l.dados());
}

// The staged amount is greater than 0: a row of amount 0 stages nothing.
bool valorPositivo(const LinhaSagres &l, const QString &coluna)
{
    return l.estagiado(coluna).value<Currency>() > Currency();
}

CampoSagres valor(const QString &coluna, std::function<Currency(const LinhaSagres &)> f)
{
    return {coluna, TipoCampo::ValorVirgula, 16,
            [f = std::move(f)](const LinhaSagres &l) { return QVariant::fromValue(f(l)); }};
}

// --- ReceitaOrcamentaria ---------------------------------------------------------

// Every forecast row by source whose nature exists.
const QString Previsoes = u"SELECT P.PRECOD, P.PREFONTERECURSO, P.PREORGAUNIDADE, N.NATCOD"
                          " FROM PREVISAOFONTERECEITA P JOIN NATUREZARECEITA N ON N.NATCOD = P.PRENATUREZARECEITA"
                          " ORDER BY P.PRECOD"_s;
const QString ContagemPrevisoes = u"SELECT COUNT(*) FROM PREVISAOFONTERECEITA P"
                                  " JOIN NATUREZARECEITA N ON N.NATCOD = P.PRENATUREZARECEITA"_s;

// A row's code (the first 11 characters of `codigo`), type, amount, the
// forecast unit's court code and the forecast's source, zero-filled to 6 or
// as stored.
std::vector<CampoSagres> camposReceita(const QString &codigo, const QString &tipo,
                                       std::function<Currency(const LinhaSagres &)> quantia, bool fontePreenchida)
{
    return {
        CampoConstanteSagres(u"REO_TCE"_s, u"000000"_s),
        {u"REO_CODIGO"_s, TipoCampo::Texto, 11,
         [codigo](const LinhaSagres &l) { return QVariant(naoNulo(TextoSagres(l.texto(codigo), 11))); }},
        CampoConstanteSagres(u"REO_TP_REG"_s, tipo),
        valor(u"REO_VALOR"_s, std::move(quantia)),
        {u"REO_CD_TCE"_s, TipoCampo::Texto, 6,
         [](const LinhaSagres &l) {
             const Unidades &u = dados(l).unidades;
             const auto it = u.find(chave(l.texto(u"PREORGAUNIDADE"_s)));
             return QVariant(naoNulo(it == u.end() ? QString() : TextoSagres(it->second, 6)));
         }},
        {u"REO_FONTERECURSO"_s, TipoCampo::Texto, 6,
         [fontePreenchida](const LinhaSagres &l) {
             const QString fonte = l.texto(u"PREFONTERECURSO"_s);
             return QVariant(naoNulo(fontePreenchida ? NumeroSagres(fonte, 6) : fonte));
         }},
        CampoConstanteSagres(u"REO_TCEII"_s, u"000000"_s),
    };
}

Currency somaDaPrevisao(const LinhaSagres &l)
{
    return soma(dados(l).somas, l, {u"NATCOD"_s, u"PREFONTERECURSO"_s});
}

// A writer's sums of a grouped read of the competence month, with the units.
std::function<std::any(platform::Database &, const ContextoSagres &)> somasDoMes(const QString &sql)
{
    return [sql](platform::Database &db, const ContextoSagres &ctx) -> std::any {
        return Dados{leSomas(db, sql, ParametrosMesSagres(ctx)), leUnidades(db)};
    };
}

bool receitaPositiva(const LinhaSagres &l)
{
    return valorPositivo(l, u"REO_VALOR"_s);
}

// The annulments of the month by the nature and the entry's own source.
const TipoSagres &anulacoesReceita()
{
    static const TipoSagres tipo{
        .botao = u"ReOrc"_s,
        .tabela = u"SGR_REC_ORC"_s,
        .fonte = Previsoes,
        .contagem = ContagemPrevisoes,
        .campos = camposReceita(u"NATCOD"_s, u"2"_s, somaDaPrevisao, false),
        .recusa = RecusaSagres::Silencio,
        .prepara = somasDoMes(u"SELECT R.REOCLASSIFICACAO, R.REOFONTERECURSO, SUM(A.ROAVALOR)"
                              " FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC"
                              " WHERE EXTRACT(MONTH FROM A.ROADATA) = :MES"
                              " GROUP BY R.REOCLASSIFICACAO, R.REOFONTERECURSO"_s),
        .aceita = receitaPositiva,
    };
    return tipo;
}

// A municipal government's FUNDEB deductions: every budget revenue with an
// account row of deduction classification, each of its nature's entries of
// the month and each forecast row of the nature; the amount is the entry's
// "X" bank movements.
const TipoSagres &deducoesReceita()
{
    static const TipoSagres tipo{
        .botao = u"ReOrc"_s,
        .tabela = u"SGR_REC_ORC"_s,
        .fonte = u"SELECT O.ORCCOD, C.ORCCLASSIFICACAO, R.REOCOD, P.PRECOD, P.PREFONTERECURSO, P.PREORGAUNIDADE"
                 " FROM ORCAMENTORECEITA O"
                 " JOIN ORCAMENTORECEITACONTA C ON C.ORCORCAMENTORECEITA = O.ORCCOD"
                 " JOIN RECEITA_ORC R ON R.REOCLASSIFICACAO = O.ORCNATUREZARECEITA"
                 " JOIN PREVISAOFONTERECEITA P ON P.PRENATUREZARECEITA = O.ORCNATUREZARECEITA"
                 " WHERE C.ORCCLASSIFICACAO IS NOT NULL AND EXTRACT(MONTH FROM R.REODATARECEITA) = :MES"
                 " AND CAST(:TIPO AS INTEGER) = 1"
                 " ORDER BY O.ORCCOD, C.ORCCONTA, C.ORCTIPOCONTA, C.ORCCLASSIFICACAO, R.REOCOD, P.PRECOD"_s,
        .parametros = [](const ContextoSagres &ctx) {
            return platform::Params{{u"MES"_s, ctx.Competencia}, {u"TIPO"_s, ctx.TipoEntidade}};
        },
        // The bar counts the budget revenue, account and entry combinations.
        .contagem = u"SELECT COUNT(*) FROM ORCAMENTORECEITA O"
                    " JOIN ORCAMENTORECEITACONTA C ON C.ORCORCAMENTORECEITA = O.ORCCOD"
                    " JOIN RECEITA_ORC R ON R.REOCLASSIFICACAO = O.ORCNATUREZARECEITA"
                    " WHERE C.ORCCLASSIFICACAO IS NOT NULL AND EXTRACT(MONTH FROM R.REODATARECEITA) = :MES"
                    " AND CAST(:TIPO AS INTEGER) = 1"_s,
        .campos = camposReceita(u"ORCCLASSIFICACAO"_s, u"1"_s,
                                [](const LinhaSagres &l) {
                                    return soma(dados(l).somas, l, {u"REOCOD"_s});
                                },
                                true),
        .recusa = RecusaSagres::Silencio,
        .prepara = [](platform::Database &db, const ContextoSagres &ctx) -> std::any {
            if (ctx.TipoEntidade != 1)
                return Dados{};
            if (ctx.mostraArquivo)
                ctx.mostraArquivo(u"21. ReceitaOrcamentaria Dedução FUNDEB"_s, u"21/52"_s);
            static const auto retencoes =
                somasDoMes(u"SELECT M.MBACODRECEITAORC, SUM(M.MBAVALOR) FROM MOV_BANCO M"
                           " JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC"
                           " WHERE M.MBASUBTIPOLANC = 'X' AND EXTRACT(MONTH FROM R.REODATARECEITA) = :MES"
                           " GROUP BY M.MBACODRECEITAORC"_s);
            return retencoes(db, ctx);
        },
        .aceita = receitaPositiva,
    };
    return tipo;
}

// --- ReceitaExtra and DespesaExtra ---------------------------------------------

// What tells the two files apart: the column of the movements they take,
// the court account's first digit, their columns and refusal texts.
struct PerfilExtra {
    QString movimento;      // MOETALAORECEITA (revenue) or MOEPROCESSODESPESA (expense)
    QString digito;         // the entry row's court account begins with it
    QString prefixo;        // REX or DEX
    QString colunaConta;    // REC_CONTA or DEX_CONTA
    QString tabelaRecusa, relacaoRecusa;
};

const PerfilExtra &perfilReceita()
{
    static const PerfilExtra p{u"MOETALAORECEITA"_s, u"1"_s, u"REX"_s, u"REC_CONTA"_s, u"REC. Extra"_s,
                               u"Conta Extra"_s};
    return p;
}

const PerfilExtra &perfilDespesa()
{
    static const PerfilExtra p{u"MOEPROCESSODESPESA"_s, u"2"_s, u"DEX"_s, u"DEX_CONTA"_s, u"Desp. Extra"_s,
                               u"Desp. Extra"_s};
    return p;
}

// Every extra-budget account with every budget unit, by the unit's court code.
const QString Pares =
    u"SELECT C.CEOCODIGOSEQ, C.CEOCOD, C.CEOPCASP, C.CEOCODTCEPE, P.CODIGOTCEPE, U.UNDUNIFICADO, U.UNDCODORGAOTCMPA"
    " FROM CONTAS_EXTRAORC C CROSS JOIN UNIDADEORCAMENTARIA U"
    " LEFT JOIN NBCASP_PCASP P ON P.CODIGO = C.CEOPCASP"
    " ORDER BY U.UNDCODORGAOTCMPA, U.UNDCODORGAO, U.UNDCODIGO, C.CEOCODIGOSEQ"_s;
const QString ContagemPares = u"SELECT COUNT(*) FROM CONTAS_EXTRAORC C CROSS JOIN UNIDADEORCAMENTARIA U"_s;

// The entry row's account: the court code of the account's PCASP account
// followed by "0" up to 20; 20 zeros without one.
QString contaEntrada(const LinhaSagres &l)
{
    const QString codigo = l.texto(u"CODIGOTCEPE"_s);
    return codigo.isEmpty() ? Zeros20 : AlinhaTexto(20, u"0"_s, codigo, u"F"_s);
}

Currency somaDoPar(const LinhaSagres &l)
{
    return soma(std::any_cast<const Somas &>(l.dados()), l, {u"UNDUNIFICADO"_s, u"CEOCODIGOSEQ"_s});
}

// A line: the account, the entry type, the pair's amount, the unit's court
// code and the court account, each row kind giving its account fields.
std::vector<CampoSagres> camposExtra(const PerfilExtra &p, const QString &tipo,
                                     std::function<QString(const LinhaSagres &)> conta,
                                     std::function<QString(const LinhaSagres &)> contaTce)
{
    return {
        CampoConstanteSagres(p.prefixo + u"_TCE"_s, u"000000"_s),
        {p.colunaConta, TipoCampo::Texto, 20,
         [conta = std::move(conta)](const LinhaSagres &l) { return QVariant(conta(l)); }},
        CampoConstanteSagres(p.prefixo + u"_TP_LANC"_s, tipo),
        valor(p.prefixo + u"_VALOR"_s, somaDoPar),
        {p.prefixo + u"_CD_ORC"_s, TipoCampo::Texto, 6,
         [](const LinhaSagres &l) { return QVariant(naoNulo(TextoSagres(l.texto(u"UNDCODORGAOTCMPA"_s), 6))); }},
        {p.prefixo + u"_CONTA_TEC"_s, TipoCampo::Texto, 8,
         [contaTce = std::move(contaTce)](const LinhaSagres &l) { return QVariant(naoNulo(contaTce(l))); }},
        CampoConstanteSagres(p.prefixo + u"_TCEII"_s, u"000000"_s),
    };
}

// The month's movements of the file's kind by organ and unit and account;
// `anulacoes`: their annulments of the month instead.
std::function<std::any(platform::Database &, const ContextoSagres &)> somasExtra(const PerfilExtra &p,
                                                                                 bool anulacoes)
{
    const QString sql = anulacoes
        ? u"SELECT M.MOEORGAO || M.MOEUNIDADE, M.MOECONTAEXTRA, SUM(A.MEAVALOR)"
          " FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA"
          " WHERE EXTRACT(MONTH FROM A.MEADATA) = :MES AND M.%1 IS NOT NULL"
          " GROUP BY M.MOEORGAO, M.MOEUNIDADE, M.MOECONTAEXTRA"_s.arg(p.movimento)
        : u"SELECT M.MOEORGAO || M.MOEUNIDADE, M.MOECONTAEXTRA, SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M"
          " WHERE EXTRACT(MONTH FROM M.MOEDATA) = :MES AND M.%1 IS NOT NULL"
          " GROUP BY M.MOEORGAO, M.MOEUNIDADE, M.MOECONTAEXTRA"_s.arg(p.movimento);
    return [sql](platform::Database &db, const ContextoSagres &ctx) -> std::any {
        return leSomas(db, sql, ParametrosMesSagres(ctx));
    };
}

// The annulment rows of a file: the account's own PCASP code zero-filled to
// 20 and its court code cut to the field; a duplicate is dropped.
TipoSagres anulacoesExtra(const PerfilExtra &p, const QString &botao, const QString &tabela)
{
    return {
        .botao = botao,
        .tabela = tabela,
        .fonte = Pares,
        .contagem = ContagemPares,
        .campos = camposExtra(
            p, u"2"_s, [](const LinhaSagres &l) { return NumeroSagres(l.texto(u"CEOPCASP"_s), 20); },
            [](const LinhaSagres &l) { return TextoSagres(l.texto(u"CEOCODTCEPE"_s), 8); }),
        .recusa = RecusaSagres::Silencio,
        .prepara = somasExtra(p, true),
        .aceita = [colunaValor = p.prefixo + u"_VALOR"_s](const LinhaSagres &l) {
            return valorPositivo(l, colunaValor);
        },
    };
}

// The entry rows: a pair whose account has no court PCASP code is logged,
// and still staged where the unit moved; an entry of a key already staged
// adds its amount to the row.
TipoSagres entradasExtra(const PerfilExtra &p, const QString &botao, const QString &arquivo, const QString &titulo,
                         const QString &posicao, const QString &tabela, const TipoSagres &anulacoes)
{
    const QString colunaValor = p.prefixo + u"_VALOR"_s;
    return NoLugarSagres(
        {botao, arquivo, titulo, posicao, tabela}, {
        .fonte = Pares,
        .contagem = ContagemPares,
        .campos = camposExtra(p, u"1"_s, contaEntrada,
                              [digito = p.digito](const LinhaSagres &l) {
                                  return digito + l.texto(u"CEOCODTCEPE"_s).mid(1, 7);
                              }),
        .recusa = RecusaSagres::Acumula,
        .textosRecusa = RecusaDosCamposSagres(p.tabelaRecusa, p.relacaoRecusa, u"CEOCODIGOSEQ"_s),
        .chave = {p.colunaConta, p.prefixo + u"_TP_LANC"_s, p.prefixo + u"_CD_ORC"_s, p.prefixo + u"_CONTA_TEC"_s},
        .colunaValor = colunaValor,
        .prepara = somasExtra(p, false),
        .ordem = p.prefixo + u"_CD_ORC, "_s + p.prefixo + u"_TP_LANC, "_s + p.colunaConta + u", "_s + p.prefixo
            + u"_CONTA_TEC"_s,
        .partes = {&anulacoes},
        .aceita = [colunaValor](const LinhaSagres &l) { return valorPositivo(l, colunaValor); },
        .regras = {{[colunaConta = p.colunaConta](const LinhaSagres &l) {
                        return l.estagiado(colunaConta).toString() == Zeros20;
                    },
                    u"Canta Extra"_s, u"PCASP"_s, u"Conta PCASP"_s, u"Conta não vinculada ao PCASP ou inxestente"_s,
                    u"CEOPCASP"_s, u"CEOCOD"_s}},
    });
}

}

const TipoSagres &TipoReceitaOrcamentariaSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"ReOrc"_s, u"ReceitaOrcamentaria.txt"_s, u"21. ReceitaOrcamentaria lançamento"_s,
         u"21/52"_s, u"SGR_REC_ORC"_s}, {
        .fonte = Previsoes,
        .contagem = ContagemPrevisoes,
        // The collections of the month under the nature with a source row of
        // the forecast's source: the whole entry counts once per such row.
        .campos = camposReceita(u"NATCOD"_s, u"1"_s, somaDaPrevisao, true),
        .recusa = RecusaSagres::Silencio,
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"NATCOD"_s),
        .prepara = somasDoMes(u"SELECT R.REOCLASSIFICACAO, F.ROFFONTE, SUM(R.REOVALOR)"
                              " FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD"
                              " WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = :MES"
                              " GROUP BY R.REOCLASSIFICACAO, F.ROFFONTE"_s),
        .ordem = u"REO_CODIGO, REO_TP_REG, REO_CD_TCE, REO_FONTERECURSO"_s,
        .partes = {&anulacoesReceita(), &deducoesReceita()},
        .aceita = receitaPositiva,
    });
    return tipo;
}

const TipoSagres &TipoReceitaExtraSagres()
{
    static const TipoSagres anulacoes = anulacoesExtra(perfilReceita(), u"Rex"_s, u"SGR_REC_EXTRA"_s);
    static const TipoSagres tipo = entradasExtra(perfilReceita(), u"Rex"_s, u"ReceitaExtra.txt"_s,
                                                 u"22. ReceitaExtra"_s, u"22/52"_s, u"SGR_REC_EXTRA"_s, anulacoes);
    return tipo;
}

const TipoSagres &TipoDespesaExtraSagres()
{
    static const TipoSagres anulacoes = anulacoesExtra(perfilDespesa(), u"dex"_s, u"SGR_DESP_EXTRA"_s);
    static const TipoSagres tipo = entradasExtra(perfilDespesa(), u"dex"_s, u"DespesaExtra.txt"_s,
                                                 u"23. DespesaExtra"_s, u"23/52"_s, u"SGR_DESP_EXTRA"_s, anulacoes);
    return tipo;
}

}
