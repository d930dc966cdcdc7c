/*
 * Answers budget totals by scanning rows held in memory. Each sum first calls its loader,
 * lePrevisoes for revenue or leDotacoes for expense, which returns at once when its flag is set.
 * Sums over an appropriation's own value walk m_dotacoes, while those that need the fund source
 * walk m_porFonte; one joined query fills both. Rows saved to the database after a load are not
 * seen by the same object, so a fresh reading needs a new one.
 */
#include "SomasOrcamento.h"

#include "platform/Database.h"

namespace budget {

namespace {

// Text equality as the database compares: trailing blanks do not count, and
// a null equals nothing.
QString semBrancosFinais(const QString &s)
{
    // Only the plain blank is dropped, and only at the end: "01  " becomes "01", while " 01" keeps
    // its leading blank.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Works on a view without copying, so the result points into the caller's text and must not
// outlive it.
QStringView semBrancosFinais(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.first(n);
}

// A null column gives false even when valor is empty, whereas an empty column does equal a valor
// made of blanks.
bool igual(const std::optional<QString> &coluna, QStringView valor)
{
    return coluna && semBrancosFinais(QStringView(*coluna)) == semBrancosFinais(valor);
}

// UDF_COPY(texto, 1, qtd).
QString inicio(const QString &texto, int qtd)
{
    return qtd <= 0 ? QString() : texto.left(qtd);
}

// Keeps a database null apart from an empty text, a difference that igual depends on.
std::optional<QString> texto(const platform::Query &q, int indice)
{
    if (q.isNull(indice))
        return std::nullopt;
    return q.value(indice).toString();
}

}

// Blanks are cut at both ends, but the code is compared as text: " 08" gives Seguridade, while "8"
// or an empty function gives Fiscal.
int EsferaDaFuncao(const QString &funcao)
{
    const QString f = funcao.trimmed();
    return f == QLatin1String("08") || f == QLatin1String("09") || f == QLatin1String("10") ? Seguridade : Fiscal;
}

bool ReceitaNaEsfera(int tipoOrcamento, int esfera)
{
    return esfera == Geral || tipoOrcamento == esfera;
}

bool DespesaNaEsfera(const QString &funcao, int esfera)
{
    return esfera == Geral || EsferaDaFuncao(funcao) == esfera;
}

void SomasOrcamento::lePrevisoes()
{
    if (m_previsoesLidas)
        return;
    platform::Query q = m_db.query(
        QStringLiteral("SELECT PRENATUREZARECEITA, PRETIPOORCAMENTO, PREVALOR FROM PREVISAOFONTERECEITA"));
    q.exec();
    ++m_leituras;
    while (q.next())
        m_previsoes.push_back({texto(q, 0), int(q.value(1).toInt()), q.money(QStringLiteral("PREVALOR"))});
    m_previsoesLidas = true;
}

void SomasOrcamento::leDotacoes()
{
    if (m_dotacoesLidas)
        return;
    // Every appropriation, with its rows by source that name an expense
    // nature (none: one row with a null source value).
    platform::Query q = m_db.query(QStringLiteral(
        "SELECT D.DOTREDUZIDO, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTELEMENTO, D.DOTVALOR, "
        "D.DOTTIPOORCAMENTO, D.DOTNUMEROPROJETO, F.DPFELEMENTO, F.DPFCODFONTE, F.DPFVALOR, F.DPFCOD "
        "FROM DOTACOES D LEFT JOIN (DOTACOESPORFONTE F JOIN NATUREZADESPESA N ON N.NATCOD = F.DPFELEMENTO) "
        "ON F.DPFREDUZIDO = D.DOTREDUZIDO ORDER BY D.DOTREDUZIDO"));
    q.exec();
    ++m_leituras;
    bool primeira = true;
    qint64 anterior = 0;
    while (q.next()) {
        const qint64 reduzido = q.value(0).toLongLong();
        // The join repeats an appropriation for each of its source rows, so DOTVALOR is taken only
        // when the key changes, which relies on the ORDER BY. Three source rows give one Dotacao
        // and three PorFonte; without this test the value would count three times. primeira covers
        // a first key equal to the starting 0.
        if (primeira || reduzido != anterior)
            m_dotacoes.push_back(
                {texto(q, 1), texto(q, 3), texto(q, 4), q.money(QStringLiteral("DOTVALOR")), texto(q, 2)});
        primeira = false;
        anterior = reduzido;
        // A null DPFCOD marks an appropriation that the LEFT JOIN found no source row for; it
        // stays in m_dotacoes only.
        if (q.isNull(11))
            continue;
        // The element is DPFELEMENTO of the source row, not DOTELEMENTO. Values follow the field
        // order of PorFonte, so a field moved there must be moved here too.
        m_porFonte.push_back({texto(q, 1), texto(q, 2), texto(q, 8), texto(q, 9), texto(q, 7), int(q.value(6).toInt()),
                              q.money(QStringLiteral("DPFVALOR"))});
    }
    m_dotacoesLidas = true;
}

// Only the row's nature is cut to qtd characters; codigo is compared whole. With qtd 4, "11120000"
// becomes "1112" and matches codigo "1112" but not codigo "11120000". A null nature is left out.
Currency SomasOrcamento::receitaFonte(int qtd, const QString &codigo, int tipoOrc)
{
    lePrevisoes();
    Currency total;
    for (const Previsao &p : m_previsoes)
        if (p.natureza && igual(inicio(*p.natureza, qtd), codigo) && (tipoOrc == 0 || p.tipo == tipoOrc))
            total += p.valor;
    return total;
}

Currency SomasOrcamento::despesaOrgao(const QString &cod)
{
    leDotacoes();
    Currency total;
    for (const Dotacao &d : m_dotacoes)
        if (igual(d.orgao, cod))
            total += d.valor;
    return total;
}

Currency SomasOrcamento::despesaFuncao(const QString &cod)
{
    leDotacoes();
    Currency total;
    for (const Dotacao &d : m_dotacoes)
        if (igual(d.funcao, cod))
            total += d.valor;
    return total;
}

// Cuts only the element, as receitaFonte does with the nature. With qtd 0 or less the cut is
// empty, so only an empty or blank codigo matches.
Currency SomasOrcamento::despesaCategoriaEconomica(int qtd, const QString &codigo)
{
    leDotacoes();
    Currency total;
    for (const Dotacao &d : m_dotacoes)
        if (d.elemento && igual(inicio(*d.elemento, qtd), codigo))
            total += d.valor;
    return total;
}

// Here codigo is cut as well as the element: with qtd 4, codigo "33900000" takes element
// "33903000", since both become "3390". A fon of "0000" takes every source, even a null one.
Currency SomasOrcamento::despesaCatEcoOrgUni(const QString &org, const QString &uni, const QString &codigo,
                                             const QString &fon, int qtd)
{
    leDotacoes();
    Currency total;
    for (const PorFonte &f : m_porFonte)
        if (igual(f.orgao, org) && igual(f.unidade, uni) && f.elemento
            && igual(inicio(*f.elemento, qtd), inicio(codigo, qtd))
            && (fon == QLatin1String("0000") || igual(f.fonte, fon)))
            total += f.valor;
    return total;
}

Currency SomasOrcamento::receitaEsfera(int esfera)
{
    lePrevisoes();
    Currency total;
    for (const Previsao &p : m_previsoes)
        if (ReceitaNaEsfera(p.tipo, esfera))
            total += p.valor;
    return total;
}

// A null function has no sphere and counts under Geral only, so Fiscal plus Seguridade can differ
// from Geral.
Currency SomasOrcamento::despesaEsfera(int esfera)
{
    leDotacoes();
    Currency total;
    for (const Dotacao &d : m_dotacoes)
        if (esfera == Geral || (d.funcao && EsferaDaFuncao(*d.funcao) == esfera))
            total += d.valor;
    return total;
}

Currency SomasOrcamento::despesaUnidade(const QString &orgao, const QString &unidade)
{
    leDotacoes();
    Currency total;
    for (const Dotacao &d : m_dotacoes)
        if (igual(d.orgao, orgao) && igual(d.unidade, unidade))
            total += d.valor;
    return total;
}

Currency SomasOrcamento::despesa(const FiltroDespesa &filtro)
{
    leDotacoes();
    // A project's rows through their index, built the first time one is asked.
    const std::vector<size_t> *doProjeto = nullptr;
    if (!filtro.projeto.isEmpty()) {
        // The index holds positions in m_porFonte, which stay valid because leDotacoes fills that
        // vector once, before this point. Keys lose their trailing blanks so that the lookup
        // agrees with igual, and null projects are left out because igual never matches them.
        if (!m_indiceProjetos) {
            m_indiceProjetos.emplace();
            for (size_t i = 0; i < m_porFonte.size(); ++i)
                if (m_porFonte[i].projeto)
                    (*m_indiceProjetos)[semBrancosFinais(*m_porFonte[i].projeto)].push_back(i);
        }
        const auto it = m_indiceProjetos->find(semBrancosFinais(filtro.projeto));
        // An unknown project gives a zero total without scanning the rows.
        if (it == m_indiceProjetos->end())
            return {};
        doProjeto = &it.value();
    }
    Currency total;
    const size_t n = doProjeto ? doProjeto->size() : m_porFonte.size();
    for (size_t k = 0; k < n; ++k) {
        const PorFonte &f = m_porFonte[doProjeto ? (*doProjeto)[k] : k];
        if (!filtro.orgao.isEmpty() && !igual(f.orgao, filtro.orgao))
            continue;
        if (!filtro.unidade.isEmpty() && !igual(f.unidade, filtro.unidade))
            continue;
        // With qtd 0 or less, the row's element need only be non-null, whatever its code.
        // Otherwise both sides are cut: with qtd 2, a filter of "3390" also takes "3350", since
        // both become "33".
        if (!filtro.elemento.isEmpty()
            && !(f.elemento && (filtro.qtd <= 0
                                    || semBrancosFinais(QStringView(*f.elemento).left(filtro.qtd))
                                           == semBrancosFinais(QStringView(filtro.elemento).left(filtro.qtd)))))
            continue;
        if (!filtro.fonte.isEmpty() && !igual(f.fonte, filtro.fonte))
            continue;
        if (filtro.tipo != 0 && f.tipo != filtro.tipo)
            continue;
        if (!filtro.projeto.isEmpty() && !igual(f.projeto, filtro.projeto))
            continue;
        total += f.valor;
    }
    return total;
}

}
