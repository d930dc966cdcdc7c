#include "VerificacaoSim.h"

#include "platform/Text.h"
#include "platform/Documents.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Threads.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/EscritorRegistroSim.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlRecord>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

// --- The row ----------------------------------------------------------------

LinhaVerificacaoSim::LinhaVerificacaoSim(const platform::Query &consulta, const ColunasVerificacaoSim &colunas)
    : m_consulta(&consulta), m_colunas(&colunas)
{
    int n = 0;
    for (const int i : colunas)
        n = std::max(n, i + 1);
    m_valores.resize(std::size_t(n));
}

int LinhaVerificacaoSim::indice(const QString &coluna) const
{
    if (const int *conhecido = m_colunasConhecidas.find(coluna))
        return *conhecido;
    auto i = m_colunas->constFind(coluna);
    if (i == m_colunas->cend())
        i = m_colunas->constFind(coluna.toUpper());
    if (i == m_colunas->cend())
        throw std::invalid_argument("coluna ausente da verificação: " + coluna.toStdString());
    return m_colunasConhecidas.store(coluna, *i);
}

const QVariant &LinhaVerificacaoSim::campo(int indice) const
{
    ValorLidoSim &lido = m_valores[std::size_t(indice)];
    if (lido.geracao != m_geracao) {
        lido.valor = m_consulta->value(indice);
        lido.geracao = m_geracao;
    }
    return lido.valor;
}

const QString &LinhaVerificacaoSim::texto(const QString &coluna) const
{
    const int i = indice(coluna);
    const QVariant &v = campo(i);
    ValorLidoSim &lido = m_valores[std::size_t(i)];
    if (lido.geracaoTexto != m_geracao) {
        lido.texto = v.isNull() ? QString() : v.toString();
        lido.geracaoTexto = m_geracao;
    }
    return lido.texto;
}

Currency LinhaVerificacaoSim::valor(const QString &coluna) const
{
    try {
        return Currency::fromVariant(campo(indice(coluna)));
    } catch (const ConversionError &) {
        return {};
    }
}

qint64 LinhaVerificacaoSim::inteiro(const QString &coluna) const
{
    // An integer column as it stands: its text would read back the same.
    qint64 n = 0;
    if (platform::plainInteger(campo(indice(coluna)), n))
        return n;
    bool ok = false;
    const qint64 v = texto(coluna).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

namespace {

// A key's part as the engine compares it: a text without its trailing
// blanks, an integer; a null as COALESCE makes it on the row's side (and on
// the looked-up side for TextoOuNulo), else a row that nothing matches.
std::optional<QString> parteDaChave(const QVariant &v, LigacaoSim ligacao, bool daLinha)
{
    if (v.isNull()) {
        if (!daLinha && ligacao != LigacaoSim::TextoOuNulo)
            return std::nullopt;
        return ligacao == LigacaoSim::Inteiro ? QStringLiteral("0") : QString();
    }
    if (ligacao == LigacaoSim::Inteiro)
        return QString::number(v.toLongLong());
    QString t = v.toString();
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    t.truncate(n);
    return t;
}

// The parts as one text: each after its length.
void juntaParte(QString &chave, const QString &parte)
{
    chave += QString::number(parte.size());
    chave += u':';
    chave += parte;
}

}

bool LinhaVerificacaoSim::achou(const QString &consulta) const
{
    // Where a look-up's answer is, found once per name.
    const ConsultaConhecida *conhecida = m_consultasConhecidas.find(consulta);
    if (!conhecida) {
        ConsultaConhecida nova;
        if (m_emMemoria) {
            auto c = m_emMemoria->constFind(consulta);
            if (c == m_emMemoria->cend())
                c = m_emMemoria->constFind(consulta.toUpper());
            if (c != m_emMemoria->cend())
                nova.memoria = &*c;
        }
        if (!nova.memoria)
            nova.coluna = indice(QStringLiteral("ACHOU_") + consulta);
        conhecida = &m_consultasConhecidas.store(consulta, nova);
    }
    if (const ConsultaEmMemoriaSim *m = conhecida->memoria) {
        if (m->quando >= 0 && campo(m->quando).toInt() < 0)
            throw std::logic_error("consulta lida fora da sua condição: " + consulta.toStdString());
        QString chave;
        for (const auto &[coluna, ligacao] : m->colunas)
            juntaParte(chave, *parteDaChave(campo(coluna), ligacao, true));
        return m->chaves.contains(chave);
    }
    const int achou = campo(conhecida->coluna).toInt();
    if (achou < 0)
        throw std::logic_error("consulta lida fora da sua condição: " + consulta.toStdString());
    return achou != 0;
}

// --- Tests --------------------------------------------------------------------

namespace {
TesteSim teste(TesteSim::Tipo tipo, int n = 0, const QString &texto = {}, const QString &outra = {})
{
    return TesteSim{tipo, n, texto, outra};
}

qint64 primeiroDoAno(const SimContexto &ctx)
{
    // Four digits of the year straight; any other text read as before.
    const QString &c = ctx.Competencia;
    if (c.size() >= 6) {
        qint64 ano = 0;
        for (qsizetype i = 2; i < 6 && ano >= 0; ++i)
            ano = c[i] >= u'0' && c[i] <= u'9' ? ano * 10 + (c[i].unicode() - u'0') : -1;
        if (ano >= 0)
            return ano * 10000 + 101;
    }
    return (ctx.anoCompetencia() + QStringLiteral("0101")).toLongLong();
}
}

TesteSim tamanho(int n) { return teste(TesteSim::Tipo::Tamanho, n); }
TesteSim tamanhoMinimo(int n) { return teste(TesteSim::Tipo::TamanhoMinimo, n); }
TesteSim tamanhoMaximo(int n) { return teste(TesteSim::Tipo::TamanhoMaximo, n); }
TesteSim preenchido() { return teste(TesteSim::Tipo::Preenchido); }
TesteSim conjunto(const QString &letras) { return teste(TesteSim::Tipo::Conjunto, 0, letras); }
TesteSim cadaLetra(const QString &letras) { return teste(TesteSim::Tipo::CadaLetra, 0, letras); }
TesteSim contem(const QString &texto) { return teste(TesteSim::Tipo::Contem, 0, texto); }
TesteSim codigo(const QString &c) { return teste(TesteSim::Tipo::Codigo, 0, c); }
TesteSim comecaCom(const QString &inicio) { return teste(TesteSim::Tipo::ComecaCom, 0, inicio); }
TesteSim semValor() { return teste(TesteSim::Tipo::SemValor); }
TesteSim semNumero() { return teste(TesteSim::Tipo::SemNumero); }
TesteSim aspas() { return teste(TesteSim::Tipo::Aspas); }
TesteSim dataNoAno() { return teste(TesteSim::Tipo::DataNoAno); }
TesteSim dataCompletaNoAno() { return teste(TesteSim::Tipo::DataCompletaNoAno); }
TesteSim anoDaData() { return teste(TesteSim::Tipo::AnoDaData); }
TesteSim cpf() { return teste(TesteSim::Tipo::Cpf); }
TesteSim cnpj() { return teste(TesteSim::Tipo::Cnpj); }
TesteSim pis() { return teste(TesteSim::Tipo::Pis); }
TesteSim uf() { return teste(TesteSim::Tipo::Uf); }
TesteSim inscricaoEstadual(const QString &colunaUf) { return teste(TesteSim::Tipo::InscricaoEstadual, 0, {}, colunaUf); }
TesteSim naoEncontrado(const QString &consulta) { return teste(TesteSim::Tipo::NaoEncontrado, 0, consulta); }
TesteSim negativo() { return teste(TesteSim::Tipo::Negativo); }
TesteSim zero() { return teste(TesteSim::Tipo::Zero); }
TesteSim inteiroIgual(int n) { return teste(TesteSim::Tipo::InteiroIgual, n); }
TesteSim inteiroDiferente(int n) { return teste(TesteSim::Tipo::InteiroDiferente, n); }
TesteSim inteiroAcima(int n) { return teste(TesteSim::Tipo::InteiroAcima, n); }
TesteSim inteiroAbaixo(int n) { return teste(TesteSim::Tipo::InteiroAbaixo, n); }
TesteSim maiorQue(const QString &outraColuna) { return teste(TesteSim::Tipo::MaiorQue, 0, {}, outraColuna); }
TesteSim difere(const QString &outraColuna) { return teste(TesteSim::Tipo::Difere, 0, {}, outraColuna); }
TesteSim sempre() { return teste(TesteSim::Tipo::Sempre); }

CondicaoRegraSim seTipoEntidade(int tipo)
{
    return CondicaoRegraSim({}, [tipo](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.TipoEntidadeSim == tipo; });
}

CondicaoRegraSim seTipoEntidadeNao(int tipo)
{
    return CondicaoRegraSim({}, [tipo](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.TipoEntidadeSim != tipo; });
}

CondicaoRegraSim seTipoGoverno(int tipo)
{
    return CondicaoRegraSim({}, [tipo](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.TipoGovernoSim == tipo; });
}

CondicaoRegraSim seExercicioAntes(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.Exercicio < ano; });
}

CondicaoRegraSim seExercicioDesde(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.Exercicio >= ano; });
}

CondicaoRegraSim seExercicio(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.Exercicio == ano; });
}

CondicaoRegraSim seExercicioNao(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.Exercicio != ano; });
}

CondicaoRegraSim seTexto(const QString &coluna, const QString &valor)
{
    return CondicaoRegraSim({coluna}, [coluna, valor](const SimContexto &, const LinhaVerificacaoSim &l) { return l.texto(coluna) == valor; });
}

CondicaoRegraSim seTextoNao(const QString &coluna, const QString &valor)
{
    return CondicaoRegraSim({coluna}, [coluna, valor](const SimContexto &, const LinhaVerificacaoSim &l) { return l.texto(coluna) != valor; });
}

CondicaoRegraSim seConjunto(const QString &coluna, const QString &letras)
{
    return CondicaoRegraSim({coluna}, [coluna, letras](const SimContexto &, const LinhaVerificacaoSim &l) {
        const QString v = l.texto(coluna);
        return !v.isEmpty() && letras.contains(v);
    });
}

CondicaoRegraSim seContem(const QString &coluna, const QString &texto)
{
    return CondicaoRegraSim({coluna}, [coluna, texto](const SimContexto &, const LinhaVerificacaoSim &l) { return l.texto(coluna).contains(texto); });
}

CondicaoRegraSim seInteiroAcima(const QString &coluna, qint64 n)
{
    return CondicaoRegraSim({coluna}, [coluna, n](const SimContexto &, const LinhaVerificacaoSim &l) { return l.inteiro(coluna) > n; });
}

CondicaoRegraSim seTamanhoMinimo(const QString &coluna, int n)
{
    return CondicaoRegraSim({coluna}, [coluna, n](const SimContexto &, const LinhaVerificacaoSim &l) { return l.texto(coluna).size() >= n; });
}

CondicaoRegraSim seComecaCom(const QString &coluna, const QString &inicio)
{
    return CondicaoRegraSim({coluna}, [coluna, inicio](const SimContexto &, const LinhaVerificacaoSim &l) {
        return l.texto(coluna).startsWith(inicio);
    });
}

CondicaoRegraSim eTambem(CondicaoRegraSim a, CondicaoRegraSim b)
{
    QStringList colunas = a.colunas + b.colunas;
    return CondicaoRegraSim(std::move(colunas),
                            [a = std::move(a), b = std::move(b)](const SimContexto &ctx, const LinhaVerificacaoSim &l) {
                                return a(ctx, l) && b(ctx, l);
                            });
}

CondicaoRegraSim nao(CondicaoRegraSim c)
{
    QStringList colunas = c.colunas;
    return CondicaoRegraSim(std::move(colunas), [c = std::move(c)](const SimContexto &ctx, const LinhaVerificacaoSim &l) {
        return !c(ctx, l);
    });
}

CondicaoRegraSim seValorAcima(const QString &coluna, Currency valor)
{
    return CondicaoRegraSim({coluna}, [coluna, valor](const SimContexto &, const LinhaVerificacaoSim &l) { return l.valor(coluna) > valor; });
}

CondicaoRegraSim seInteiroIgual(const QString &coluna, qint64 n)
{
    return CondicaoRegraSim({coluna}, [coluna, n](const SimContexto &, const LinhaVerificacaoSim &l) { return l.inteiro(coluna) == n; });
}

CondicaoRegraSim seDepoisDoInicioDoAno(const QString &coluna)
{
    return CondicaoRegraSim({coluna}, [coluna](const SimContexto &ctx, const LinhaVerificacaoSim &l) {
        return l.inteiro(coluna) > primeiroDoAno(ctx);
    });
}

CondicaoRegraSim seAnoCompetenciaAntes(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.anoCompetencia().toInt() < ano; });
}

CondicaoRegraSim seAnoCompetencia(int ano)
{
    return CondicaoRegraSim({}, [ano](const SimContexto &ctx, const LinhaVerificacaoSim &) { return ctx.anoCompetencia().toInt() == ano; });
}

RegraVerificacaoSim se(CondicaoRegraSim condicao, RegraVerificacaoSim r)
{
    r.condicao = r.condicao ? eTambem(std::move(condicao), std::move(r.condicao)) : std::move(condicao);
    return r;
}

RegraVerificacaoSim comRelacao(const QString &relacao, RegraVerificacaoSim r)
{
    r.relacao = relacao;
    return r;
}

RegraVerificacaoSim comOcorrencia1(const QString &ocorrencia1, RegraVerificacaoSim r)
{
    r.ocorrencia1 = ocorrencia1;
    return r;
}

RegraVerificacaoSim comOcorrencia2(const QString &ocorrencia2, RegraVerificacaoSim r)
{
    r.ocorrencia2 = ocorrencia2;
    return r;
}

RegraVerificacaoSim aviso(RegraVerificacaoSim r)
{
    r.gravidade = OcorrenciaAviso;
    return r;
}

RegraVerificacaoSim regra(const QString &coluna, TesteSim teste, const QString &campo, const QString &erro)
{
    return {.coluna = coluna, .teste = std::move(teste), .campo = campo, .erro = erro};
}

std::vector<RegraVerificacaoSim> tamanhoEntre(const QString &coluna, int minimo, int maximo, const QString &campo,
                                              const QString &erro)
{
    RegraVerificacaoSim acima = regra(coluna, tamanhoMaximo(maximo), campo, erro);
    acima.itens = 0;
    return {regra(coluna, tamanhoMinimo(minimo), campo, erro), acima};
}

std::vector<RegraVerificacaoSim> semRegras(std::vector<RegraVerificacaoSim> regras, std::initializer_list<int> ausentes)
{
    std::vector<RegraVerificacaoSim> r;
    for (std::size_t i = 0; i < regras.size(); ++i)
        if (std::find(ausentes.begin(), ausentes.end(), int(i + 1)) == ausentes.end())
            r.push_back(std::move(regras[i]));
    return r;
}

ChaveConsultaSim chave(const QString &coluna, const QString &daLinha, LigacaoSim ligacao)
{
    return {coluna, daLinha, ligacao};
}

namespace {

// A validation routine that refuses what it cannot read.
template <typename F>
bool aceita(F &&valida)
{
    try {
        return valida();
    } catch (const ConversionError &) {
        return false;
    }
}

// True when the check gives a finding.
bool falha(const TesteSim &t, const QString &coluna, const SimContexto &ctx, const LinhaVerificacaoSim &l)
{
    using T = TesteSim::Tipo;
    // The checks of an amount, an integer or a look-up read no text.
    switch (t.tipo) {
    case T::NaoEncontrado: return !l.achou(t.texto);
    case T::SemValor: return l.valor(coluna) <= Currency();
    case T::DataNoAno: return l.inteiro(coluna) < primeiroDoAno(ctx);
    case T::Negativo: return l.valor(coluna) < Currency();
    case T::Zero: return l.valor(coluna) == Currency();
    case T::InteiroIgual: return l.inteiro(coluna) == t.n;
    case T::InteiroDiferente: return l.inteiro(coluna) != t.n;
    case T::InteiroAcima: return l.inteiro(coluna) > t.n;
    case T::InteiroAbaixo: return l.inteiro(coluna) < t.n;
    case T::MaiorQue: return l.valor(coluna) > l.valor(t.outra);
    case T::Difere: return l.valor(coluna) != l.valor(t.outra);
    default: break;
    }
    const QString v = coluna.isEmpty() ? QString() : l.texto(coluna);
    switch (t.tipo) {
    case T::Tamanho: return v.size() != t.n;
    case T::TamanhoMinimo: return v.size() < t.n;
    case T::TamanhoMaximo: return v.size() > t.n;
    case T::Preenchido: return v.isEmpty();
    case T::Conjunto: return v.isEmpty() || !t.texto.contains(v);
    case T::Contem: return !v.contains(t.texto);
    case T::Codigo: return v != t.texto;
    case T::ComecaCom: return v.isEmpty() || !v.startsWith(t.texto);
    case T::SemNumero: return RetiraZeros(v).isEmpty();
    case T::Aspas: return v.contains(u'"');
    case T::DataCompletaNoAno: return v.size() != 8 || l.inteiro(coluna) < primeiroDoAno(ctx);
    case T::AnoDaData: return v.left(4) != QString::number(ctx.Exercicio);
    case T::Cpf: return !aceita([&] { return ValidaCpf(v); });
    case T::Cnpj: return !aceita([&] { return cgc(v.trimmed()); });
    case T::Pis: return !aceita([&] { return ValidaPisNitSim(v); });
    case T::Uf: return ValidaUf(v) == 0;
    case T::InscricaoEstadual:
        return !aceita([&] { return ValidaInscricaoEstadual(v, l.texto(t.outra), true); });
    case T::Sempre: return true;
    case T::NaoEncontrado:
    case T::SemValor:
    case T::DataNoAno:
    case T::Negativo:
    case T::Zero:
    case T::InteiroIgual:
    case T::InteiroDiferente:
    case T::InteiroAcima:
    case T::InteiroAbaixo:
    case T::MaiorQue:
    case T::Difere:
    case T::CadaLetra: break;
    }
    return false;
}

// The findings a check gives: one per character outside the set for
// CadaLetra, else one when it fails.
int falhas(const TesteSim &t, const QString &coluna, const SimContexto &ctx, const LinhaVerificacaoSim &l)
{
    if (t.tipo != TesteSim::Tipo::CadaLetra)
        return falha(t, coluna, ctx, l) ? 1 : 0;
    int n = 0;
    for (const QChar c : l.texto(coluna))
        if (!t.texto.contains(c))
            ++n;
    return n;
}

// "#,##0" of a whole number: "." between the thousands.
QString agrupaMilhar(qint64 n)
{
    QString digitos = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return n < 0 ? QStringLiteral("-") + digitos : digitos;
}

// An amount as "#,##0": whole units, half away from zero.
QString inteiroComMilhar(Currency v)
{
    const std::int64_t centavos = v.cents();
    return agrupaMilhar((centavos < 0 ? centavos - 50 : centavos + 50) / 100);
}

// "{COLUNA}", "{COLUNA:valor}", "{COLUNA:inteiro}" and "{=}" replaced from the row.
QString preenche(const QString &modelo, const QString &testada, const LinhaVerificacaoSim &l)
{
    QString r;
    qsizetype i = 0;
    while (i < modelo.size()) {
        const qsizetype abre = modelo.indexOf(u'{', i);
        const qsizetype fecha = abre < 0 ? -1 : modelo.indexOf(u'}', abre);
        if (fecha < 0) {
            r += modelo.mid(i);
            break;
        }
        r += modelo.mid(i, abre - i);
        const QString nome = modelo.mid(abre + 1, fecha - abre - 1);
        if (nome == QStringLiteral("="))
            r += testada.isEmpty() ? QString() : l.texto(testada);
        else if (nome.endsWith(QStringLiteral(":valor")))
            r += l.valor(nome.chopped(6)).formatBr();
        else if (nome.endsWith(QStringLiteral(":inteiro")))
            r += inteiroComMilhar(l.valor(nome.chopped(8)));
        else
            r += l.texto(nome);
        i = fecha + 1;
    }
    return r;
}

QString consultaExiste(const ConsultaVerificacaoSim &c, const QSet<QString> &textos)
{
    QStringList condicoes;
    for (const ChaveConsultaSim &k : c.chaves) {
        if (k.ligacao == LigacaoSim::Inteiro) {
            condicoes << QStringLiteral("L.%1 = COALESCE(M.%2, 0)").arg(k.coluna, k.daLinha);
            continue;
        }
        const QString daLinha = textos.contains(k.daLinha.trimmed().toUpper())
            ? QStringLiteral("M.%1").arg(k.daLinha)
            : QStringLiteral("CAST(M.%1 AS VARCHAR(255))").arg(k.daLinha);
        const QString procurada = k.ligacao == LigacaoSim::TextoOuNulo ? QStringLiteral("COALESCE(L.%1, '')").arg(k.coluna)
                                                                     : QStringLiteral("L.%1").arg(k.coluna);
        condicoes << QStringLiteral("%1 = COALESCE(%2, '')").arg(procurada, daLinha);
    }
    if (!c.condicao.isEmpty())
        condicoes << QStringLiteral("(%1)").arg(c.condicao);
    QString existe = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 L%2) THEN 1 ELSE 0 END")
                         .arg(c.tabela, condicoes.isEmpty()
                                            ? QString()
                                            : QString(QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "))));
    // -1: not looked up.
    if (!c.quando.isEmpty())
        existe = QStringLiteral("CASE WHEN (%1) THEN %2 ELSE -1 END").arg(c.quando, existe);
    return existe + QStringLiteral(" AS ACHOU_") + c.nome;
}

}

namespace {

// The columns a text template names ("{COLUNA}", "{COLUNA:valor}"...); "{=}"
// is the tested column.
void colunasDoModelo(const QString &modelo, const QString &testada, QStringList &colunas)
{
    for (qsizetype abre = modelo.indexOf(u'{'); abre >= 0; abre = modelo.indexOf(u'{', abre + 1)) {
        const qsizetype fecha = modelo.indexOf(u'}', abre);
        if (fecha < 0)
            break;
        QString nome = modelo.mid(abre + 1, fecha - abre - 1);
        if (nome == QStringLiteral("="))
            nome = testada;
        else if (nome.endsWith(QStringLiteral(":valor")))
            nome.chop(6);
        else if (nome.endsWith(QStringLiteral(":inteiro")))
            nome.chop(8);
        colunas << nome;
    }
}

}

QStringList ColunasLidasSecaoSim(const SecaoVerificacaoSim &s)
{
    QStringList colunas;
    colunasDoModelo(s.dado, QString(), colunas);
    for (const RegraVerificacaoSim &r : s.regras) {
        colunas << r.coluna << r.teste.outra << r.condicao.colunas;
        for (const QString *modelo : {&r.campo, &r.erro})
            colunasDoModelo(*modelo, r.coluna, colunas);
        colunasDoModelo(r.relacao.value_or(s.relacao), r.coluna, colunas);
        colunasDoModelo(r.ocorrencia1.value_or(QStringLiteral("{=}")), r.coluna, colunas);
        colunasDoModelo(r.ocorrencia2.value_or(s.identificacao), r.coluna, colunas);
    }
    QStringList lidas;
    for (const QString &c : colunas) {
        const QString nome = c.trimmed().toUpper();
        if (!nome.isEmpty() && !lidas.contains(nome))
            lidas << nome;
    }
    return lidas;
}

QString ConsultaDaSecaoSim(const SecaoVerificacaoSim &s, const QStringList &colunasDaTabela,
                           const QSet<QString> &textosDaTabela,
                           const std::function<bool(const ConsultaVerificacaoSim &)> &emMemoria)
{
    std::vector<const ConsultaVerificacaoSim *> naMemoria;
    if (emMemoria)
        for (const ConsultaVerificacaoSim &c : s.consultas)
            if (emMemoria(c))
                naMemoria.push_back(&c);
    // Only the columns the section reads: the driver converts every column of
    // every row it fetches. A name that is no column of the table (a derived
    // column, a look-up) is not the table's to give. The keys of a look-up
    // matched in memory are read too.
    QStringList colunas;
    if (!colunasDaTabela.isEmpty()) {
        QStringList lidas = ColunasLidasSecaoSim(s);
        for (const ConsultaVerificacaoSim *c : naMemoria)
            for (const ChaveConsultaSim &k : c->chaves)
                if (const QString nome = k.daLinha.trimmed().toUpper(); !lidas.contains(nome))
                    lidas << nome;
        for (const QString &c : lidas)
            if (colunasDaTabela.contains(c))
                colunas << QStringLiteral("M.") + c;
    }
    if (colunas.isEmpty())
        colunas << QStringLiteral("M.*");
    for (const auto &[nome, expressao] : s.calculadas)
        colunas << QStringLiteral("(%1) AS %2").arg(expressao, nome);
    for (const ConsultaVerificacaoSim &c : s.consultas) {
        if (std::find(naMemoria.begin(), naMemoria.end(), &c) == naMemoria.end())
            colunas << consultaExiste(c, textosDaTabela);
        else if (!c.quando.isEmpty())
            // -1: not looked up.
            colunas << QStringLiteral("CASE WHEN (%1) THEN 0 ELSE -1 END AS QUANDO_%2").arg(c.quando, c.nome);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2 M").arg(colunas.join(QStringLiteral(", ")), s.tabelaSql);
    if (!s.filtro.isEmpty())
        sql += QStringLiteral(" WHERE ") + s.filtro;
    if (!s.ordenacao.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + s.ordenacao;
    for (const ConsultaVerificacaoSim *c : naMemoria) {
        QStringList chaves;
        for (const ChaveConsultaSim &k : c->chaves)
            chaves << QStringLiteral("L.") + k.coluna;
        sql += SeparadorConsultasSim
               + QStringLiteral("SELECT %1 FROM %2 L").arg(chaves.join(QStringLiteral(", ")), c->tabela);
        if (!c->condicao.isEmpty())
            sql += QStringLiteral(" WHERE (%1)").arg(c->condicao);
    }
    return sql;
}

QString MensagemVerificacaoIndisponivel(const QString &nome)
{
    return QStringLiteral("Verificação %1 indisponível").arg(nome);
}

QString ItensVerificadosTexto(int itens)
{
    return agrupaMilhar(itens);
}

void ParametrosVerificacaoSim(const SimContexto &ctx, platform::Query &q, const QString &sql)
{
    const QString ano = ctx.anoCompetencia();
    const std::pair<QString, QVariant> valores[] = {
        {QStringLiteral("PARAM1"), ctx.Competencia},
        {QStringLiteral("PGOV"), ctx.GovernoAtual},
        {QStringLiteral("ANOMES"), ano + ctx.mesCompetencia()},
        {QStringLiteral("EXORC"), ano + QStringLiteral("00")},
        {QStringLiteral("ANO"), ano},
        {QStringLiteral("EXERCICIO"), QString::number(ctx.Exercicio)},
        {QStringLiteral("INICIOANO"), primeiroDoAno(ctx)},
    };
    const QStringList nomes = platform::parameterNames(sql);
    for (const auto &[nome, valor] : valores)
        for (const QString &n : nomes)
            if (n.compare(nome, Qt::CaseInsensitive) == 0) {
                q.bind(n, valor);
                break;
            }
}

namespace {

// A data section as an order row's executor: the run can read it ahead.
struct ExecutorSecaoSim {
    SecaoVerificacaoSim secao;
    void operator()(VerificadorSim &v) const { v.executaSecao(secao); }
};

const SecaoVerificacaoSim *secaoDe(const SecaoOrdemVerificacaoSim &s)
{
    const auto *executor = s.executa.target<ExecutorSecaoSim>();
    return executor ? &executor->secao : nullptr;
}

// The select of a section and the checks of its rows, the findings going to
// destino: what the section finds, whichever connection reads it. linha is
// LINHA as the section moves it.
template <typename Destino>
void percorreSecao(const SecaoVerificacaoSim &s, const SimContexto &ctx, platform::Database &db, const QString &sql,
                   int &linha, Destino &destino)
{
    // The section's select, then the keys of each look-up matched in memory.
    const QStringList partes = sql.split(SeparadorConsultasSim);
    platform::Query q = db.query(partes.front());
    ParametrosVerificacaoSim(ctx, q, partes.front());
    q.exec();
    ColunasVerificacaoSim colunas;
    const QSqlRecord campos = q.record();
    for (int i = 0; i < campos.count(); ++i)
        if (!colunas.contains(campos.fieldName(i).toUpper()))   // the first of a name, as by name
            colunas.insert(campos.fieldName(i).toUpper(), i);
    QHash<QString, ConsultaEmMemoriaSim> emMemoria;
    qsizetype parte = 1;
    for (const ConsultaVerificacaoSim &c : s.consultas) {
        if (parte >= partes.size())
            break;
        if (colunas.contains(QStringLiteral("ACHOU_") + c.nome.toUpper()))
            continue;
        ConsultaEmMemoriaSim &m = emMemoria[c.nome];
        for (const ChaveConsultaSim &k : c.chaves) {
            const int coluna = colunas.value(k.daLinha.trimmed().toUpper(), -1);
            if (coluna < 0)
                throw std::logic_error("chave da consulta fora da seleção: " + k.daLinha.toStdString());
            m.colunas.emplace_back(coluna, k.ligacao);
        }
        m.quando = colunas.value(QStringLiteral("QUANDO_") + c.nome.toUpper(), -1);
        const QString &chavesSql = partes[parte++];
        platform::Query chaves = db.query(chavesSql);
        ParametrosVerificacaoSim(ctx, chaves, chavesSql);
        chaves.exec();
        while (chaves.next()) {
            QString chave;
            bool nula = false;
            for (int i = 0; i < int(c.chaves.size()) && !nula; ++i) {
                const std::optional<QString> p = parteDaChave(chaves.value(i), c.chaves[std::size_t(i)].ligacao, false);
                if (p)
                    juntaParte(chave, *p);
                nula = !p;
            }
            if (!nula)
                m.chaves.insert(chave);
        }
    }
    if (s.linha != LinhaSecaoSim::Anterior)
        linha = 0;
    LinhaVerificacaoSim l(q, colunas);
    l.emMemoria(&emMemoria);
    bool algumaLinha = false;
    while (q.next()) {
        l.proxima();
        algumaLinha = true;
        if (s.linha == LinhaSecaoSim::Ordinal)
            ++linha;
        if (!s.dado.isEmpty() && destino.mostraDado())
            destino.dado(preenche(s.dado, QString(), l));
        for (int i = 0; i < s.itensPorLinha; ++i)
            destino.item();
        for (const RegraVerificacaoSim &r : s.regras) {
            if (r.sobeLinha && s.linha == LinhaSecaoSim::NaRegra)
                ++linha;
            for (int i = 0; i < r.itens; ++i)
                destino.item();
            if (r.condicao && !r.condicao(ctx, l))
                continue;
            const int n = falhas(r.teste, r.coluna, ctx, l);
            const QString gravidade = r.gravidadeDoContexto ? r.gravidadeDoContexto(ctx) : r.gravidade;
            for (int i = 0; i < n; ++i)
                destino.achado(gravidade, r.tabela.isEmpty() ? s.tabela : r.tabela,
                               preenche(r.relacao.value_or(s.relacao), r.coluna, l), preenche(r.campo, r.coluna, l),
                               preenche(r.erro, r.coluna, l),
                               preenche(r.ocorrencia1.value_or(QStringLiteral("{=}")), r.coluna, l),
                               preenche(r.ocorrencia2.value_or(s.identificacao), r.coluna, l),
                               s.linha == LinhaSecaoSim::Zero ? 0 : linha);
        }
    }
    if (!algumaLinha && s.semLinhas) {
        const AchadoSim &a = *s.semLinhas;
        destino.achado(a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                       a.linha.value_or(linha));
    }
}

// The section's findings written as its rows are checked.
struct DestinoVivoSim {
    VerificadorSim &v;
    bool mostraDado() const { return static_cast<bool>(v.contexto().mostraDado); }
    void dado(const QString &texto) { v.contexto().mostraDado(texto); }
    void item() { v.item(); }
    void achado(const QString &gravidade, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2, int linha)
    {
        v.achado(gravidade, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
    }
};

}

// What a section read ahead of its turn found, kept until its turn: the
// findings, the items counted before each and in all, the last row's Edit6,
// LINHA at the end, and what stopped it.
struct SecaoLidaSim {
    struct Achado {
        int itensAntes;
        QString gravidade, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
        int linha;
    };
    std::vector<Achado> achados;
    int itens = 0;
    bool comDado = false;
    std::optional<QString> ultimoDado;
    int linha = 0;
    std::exception_ptr falha;
    bool terminada = false;   // told so by the connection that read it

    bool mostraDado() const { return comDado; }
    void dado(QString texto) { ultimoDado = std::move(texto); }
    void item() { ++itens; }
    void achado(const QString &gravidade, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2, int linha_)
    {
        achados.push_back({itens, gravidade, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha_});
    }
    // The section read in a transaction of its own on db (or in the one db
    // keeps open).
    void le(const SecaoVerificacaoSim &s, const SimContexto &ctx, platform::Database &db, const QString &sql)
    {
        try {
            platform::inTransaction(db, [&] { percorreSecao(s, ctx, db, sql, linha, *this); });
        } catch (...) {
            falha = std::current_exception();
        }
    }
};

namespace {

// Connections of the checker's own beside the run's: a few on a machine of
// many cores, one on the smallest.
std::size_t conexoesProprias(unsigned nucleos)
{
    return std::clamp(nucleos / 4, 1u, 3u);
}

// A copy of the context for the other threads' rules: without what the run
// shares among its threads.
std::shared_ptr<const SimContexto> copiaParaLeitura(const SimContexto &ctx)
{
    auto copia = std::make_shared<SimContexto>(ctx);
    copia->ContagensSim.reset();
    copia->OrigensSim.reset();
    copia->OrigensAdiantadasSim.reset();
    copia->LeiturasSim.reset();
    copia->LeiturasPreviasSim.reset();
    copia->LeiturasPartilhadasSim.clear();
    return copia;
}

// True when the context's fields that a section's statement, its rules'
// conditions and severities and whether it runs read are the same in both,
// and Edit6 is shown in both or in neither.
bool mesmoContextoDeVerificacao(const SimContexto &a, const SimContexto &b)
{
    return a.Competencia == b.Competencia && a.GovernoAtual == b.GovernoAtual && a.Exercicio == b.Exercicio
           && a.TipoEntidadeSim == b.TipoEntidadeSim && a.TipoGovernoSim == b.TipoGovernoSim
           && a.PorGoverno == b.PorGoverno && static_cast<bool>(a.mostraDado) == static_cast<bool>(b.mostraDado);
}

// The table the checker itself writes while it runs: a section that reads it
// is read at its turn.
const QString TabelaDosAchadosSim = QStringLiteral("SIM_ERROS");

}

// Sections read ahead of their turn, each written at its turn in the order's
// order. The run's other connections (the counting one, the sources' one once
// the writers are done, and a few opened here for the checker) each read one
// data section ahead while this one writes what the sections found and hands
// the next ones to the connections done with theirs. Never across
// a step of code of its own that runs (it may write what a later section
// reads), never a section whose LINHA goes on from the previous one's, and
// never inside a transaction already open (the other connections would not
// see its rows).
class AdiantamentoVerificacaoSim {
public:
    // lidaAntes: the rows whose sections were read before the checker began.
    AdiantamentoVerificacaoSim(VerificadorSim &v, const std::vector<SecaoOrdemVerificacaoSim> &ordem,
                               std::function<bool(std::size_t)> lidaAntes)
        : m_v(v), m_ordem(ordem), m_lidaAntes(std::move(lidaAntes))
    {
        if (!v.m_ctx.ContagensSim || v.m_db.inTransaction())
            return;
        m_conexoes.push_back({v.m_ctx.ContagensSim.get(), {}});
        if (v.m_ctx.OrigensSim)
            m_conexoes.push_back({v.m_ctx.OrigensSim.get(), {}});
        m_proprias = conexoesProprias(platform::usableCores());
    }
    ~AdiantamentoVerificacaoSim()
    {
        // Whatever stops the run, no connection is left reading for it.
        for (const Conexao &c : m_conexoes)
            if (c.secao)
                m_itens[*c.secao].feita.wait();
    }
    AdiantamentoVerificacaoSim(const AdiantamentoVerificacaoSim &) = delete;
    AdiantamentoVerificacaoSim &operator=(const AdiantamentoVerificacaoSim &) = delete;

    // Row i as read ahead, or nullptr when it runs in its turn.
    std::shared_ptr<SecaoLidaSim> lida(std::size_t i)
    {
        if (m_conexoes.empty())
            return nullptr;
        for (;;) {
            recolhe();
            entrega(i, m_itens.contains(i) ? i : i + 1);
            const auto item = m_itens.find(i);
            if (item == m_itens.end())
                return nullptr;
            if (item->second.pronta) {
                auto feita = std::move(item->second.lida);
                m_itens.erase(item);
                return feita;
            }
            // Its turn has come while another connection still reads it.
            espera();
            m_v.pulso();
        }
    }

private:
    struct Item {
        std::shared_ptr<SecaoLidaSim> lida;
        std::future<void> feita;   // on another connection
        bool pronta = false;
    };
    struct Conexao {
        ContagemParalelaSim *lado;
        std::optional<std::size_t> secao;   // the row it reads
    };
    // At most this many sections read or being read and not yet written
    // (their findings wait in memory): room for every connection to go on
    // reading while a long section holds the turn.
    static constexpr std::size_t Alcance = 16;

    // The row from desde whose section is to be read next: from row i on,
    // not across a step of code of its own; the dearest to read of those, or
    // the first when none is dear.
    std::optional<std::size_t> proxima(std::size_t i, std::size_t desde) const
    {
        if (m_itens.size() >= Alcance)
            return std::nullopt;
        std::optional<std::size_t> primeira;
        std::optional<std::size_t> maisCara;
        for (std::size_t j = i; j < m_ordem.size(); ++j) {
            const SecaoOrdemVerificacaoSim &s = m_ordem[j];
            const SecaoVerificacaoSim *secao = secaoDe(s);
            if (!s.executa || (s.roda && !s.roda(m_v.m_ctx)))
                continue;
            if (!secao)
                break;
            if (j < desde || secao->linha == LinhaSecaoSim::Anterior || m_itens.contains(j)
                || (m_lidaAntes && m_lidaAntes(j)))
                continue;
            if (!primeira)
                primeira = j;
            if (s.custoLeitura > (maisCara ? m_ordem[*maisCara].custoLeitura : 0))
                maisCara = j;
        }
        return maisCara ? maisCara : primeira;
    }
    // A connection reading nothing for the checker, opened when all are busy
    // and it may have one more; none when it may not.
    Conexao *livre()
    {
        for (Conexao &c : m_conexoes)
            if (!c.secao)
                return &c;
        if (m_abertas.size() >= m_proprias)
            return nullptr;
        m_abertas.push_back(std::make_unique<ContagemParalelaSim>(m_conexoes.front().lado->conexao()));
        return &m_conexoes.emplace_back(Conexao{m_abertas.back().get(), {}});
    }
    // The next sections from desde to the connections free for them.
    void entrega(std::size_t i, std::size_t desde)
    {
        for (;;) {
            const auto j = proxima(i, desde);
            Conexao *c = j ? livre() : nullptr;
            if (!c)
                return;
            // The rules read the window's state; the other threads read one copy of it.
            if (!m_copia)
                m_copia = copiaParaLeitura(m_v.m_ctx);
            const SecaoVerificacaoSim *secao = secaoDe(m_ordem[*j]);
            auto lida = novaLida();
            Item &item = m_itens[*j];
            item.lida = lida;
            item.feita = c->lado->le([this, secao, lida, ctx = m_copia, sql = m_v.consultaDa(*secao)](
                                         platform::Database &db) {
                lida->le(*secao, *ctx, db, sql);
                {
                    const std::lock_guard trava(m_mutex);
                    lida->terminada = true;
                }
                m_aviso.notify_one();
            });
            c->secao = *j;
        }
    }
    std::shared_ptr<SecaoLidaSim> novaLida() const
    {
        auto lida = std::make_shared<SecaoLidaSim>();
        lida->comDado = static_cast<bool>(m_v.m_ctx.mostraDado);
        return lida;
    }
    bool terminou(const Conexao &c) const
    {
        const Item &item = m_itens.at(*c.secao);
        return item.lida->terminada || item.feita.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The other connections' sections read by now.
    void recolhe()
    {
        const std::lock_guard trava(m_mutex);
        for (Conexao &c : m_conexoes) {
            if (!c.secao || !terminou(c))
                continue;
            Item &item = m_itens.at(*c.secao);
            try {
                item.feita.get();
            } catch (...) {
                item.lida->falha = std::current_exception();
            }
            item.pronta = true;
            c.secao.reset();
        }
    }
    // Until another connection has read its section, a few milliseconds at most.
    void espera()
    {
        std::unique_lock trava(m_mutex);
        m_aviso.wait_for(trava, std::chrono::milliseconds(25), [this] {
            return std::any_of(m_conexoes.begin(), m_conexoes.end(),
                               [this](const Conexao &c) { return c.secao && terminou(c); });
        });
    }

    VerificadorSim &m_v;
    const std::vector<SecaoOrdemVerificacaoSim> &m_ordem;
    const std::function<bool(std::size_t)> m_lidaAntes;
    std::vector<std::unique_ptr<ContagemParalelaSim>> m_abertas;   // closed after the wait for their work
    std::vector<Conexao> m_conexoes;
    std::size_t m_proprias = 0;
    std::shared_ptr<const SimContexto> m_copia;
    std::map<std::size_t, Item> m_itens;
    std::mutex m_mutex;   // a section's end, told by the connection that read it
    std::condition_variable m_aviso;
};

// --- Sections read while the last writers run ----------------------------------

struct LeiturasPreviasVerificacaoSim::Previa {
    std::size_t indice = 0;
    const SecaoVerificacaoSim *secao = nullptr;
    int custo = 0;
    std::shared_ptr<const SimContexto> ctx;
    std::shared_ptr<SecaoLidaSim> lida;
    enum class Estado { Pendente, Lendo, Lida, NaoLida };
    // Set by the connection that reads it, under the mutex: the statement
    // and the counts taken before its transaction began.
    Estado estado = Estado::Pendente;
    QString sql;
    std::optional<MarcasTabelasSim> marcas;
};

struct LeiturasPreviasVerificacaoSim::Conexao {
    // Its thread's own: declared first, so that it is destroyed only after
    // the thread (lado) has ended the section it was reading with it.
    std::unique_ptr<CatalogoVerificacaoSim> catalogo;
    std::unique_ptr<ContagemParalelaSim> lado;
    bool trabalhando = false;
};

LeiturasPreviasVerificacaoSim::LeiturasPreviasVerificacaoSim(std::vector<SecaoOrdemVerificacaoSim> ordem,
                                                             platform::ConnectionSettings conexao,
                                                             std::size_t conexoes)
    : m_ordem(std::move(ordem)), m_conexao(std::move(conexao)),
      m_maximo(conexoes > 0 ? conexoes : conexoesProprias(platform::usableCores()))
{
}

LeiturasPreviasVerificacaoSim::~LeiturasPreviasVerificacaoSim()
{
    {
        const std::lock_guard trava(m_mutex);
        m_parar = true;
    }
    // Each connection ends the section it reads; the rest stay unread.
    m_conexoes.clear();
}

void LeiturasPreviasVerificacaoSim::inicia(const QStringList &nomes, const SimContexto &ctx,
                                           const platform::Database &db)
{
    if (db.inTransaction())
        return;
    std::shared_ptr<const SimContexto> copia;
    std::vector<std::shared_ptr<Previa>> novas;
    for (std::size_t i = 0; i < m_ordem.size(); ++i) {
        const SecaoOrdemVerificacaoSim &s = m_ordem[i];
        const SecaoVerificacaoSim *secao = secaoDe(s);
        if (!secao || !nomes.contains(s.nome) || m_previas.contains(i) || secao->linha == LinhaSecaoSim::Anterior
            || (s.roda && !s.roda(ctx)))
            continue;
        if (!copia)
            copia = copiaParaLeitura(ctx);
        auto p = std::make_shared<Previa>();
        p->indice = i;
        p->secao = secao;
        p->custo = s.custoLeitura;
        p->ctx = copia;
        p->lida = std::make_shared<SecaoLidaSim>();
        p->lida->comDado = static_cast<bool>(ctx.mostraDado);
        m_previas.emplace(i, p);
        novas.push_back(std::move(p));
    }
    if (novas.empty())
        return;
    const std::lock_guard trava(m_mutex);
    m_contagem.iniciadas += int(novas.size());
    m_pendentes.insert(m_pendentes.end(), novas.begin(), novas.end());
    std::stable_sort(m_pendentes.begin(), m_pendentes.end(),
                     [](const auto &a, const auto &b) { return a->custo > b->custo; });
    // One worker per connection, as many connections as there are sections.
    std::size_t livres = 0;
    for (const Conexao &c : m_conexoes)
        livres += c.trabalhando ? 0 : 1;
    while (m_conexoes.size() < m_maximo && livres < m_pendentes.size()) {
        m_conexoes.push_back(
            {nullptr, std::make_unique<ContagemParalelaSim>(m_conexao, ContagemParalelaSim::Prioridade::Fundo), false});
        ++livres;
    }
    for (Conexao &c : m_conexoes) {
        if (c.trabalhando)
            continue;
        c.trabalhando = true;
        c.lado->le([this, &c](platform::Database &banco) { trabalha(c, banco); });
    }
}

void LeiturasPreviasVerificacaoSim::trabalha(Conexao &c, platform::Database &db)
{
    for (;;) {
        std::shared_ptr<Previa> p;
        {
            const std::lock_guard trava(m_mutex);
            if (m_parar || m_pendentes.empty()) {
                c.trabalhando = false;
                m_aviso.notify_all();
                return;
            }
            p = std::move(m_pendentes.front());
            m_pendentes.pop_front();
            p->estado = Previa::Estado::Lendo;
        }
        if (!c.catalogo)
            c.catalogo = std::make_unique<CatalogoVerificacaoSim>(db);
        le(*p, db, *c.catalogo);
        m_aviso.notify_all();
    }
}

void LeiturasPreviasVerificacaoSim::le(Previa &p, platform::Database &db, CatalogoVerificacaoSim &catalogo)
{
    const auto termina = [this, &p](Previa::Estado estado) {
        const std::lock_guard trava(m_mutex);
        p.estado = estado;
    };
    try {
        const QString sql = catalogo.consultaDa(*p.secao);
        QStringList rotinas;
        {
            const std::lock_guard trava(m_mutex);
            if (m_rotinas)
                rotinas = *m_rotinas;
        }
        if (rotinas.isEmpty()) {
            rotinas = ContagemParalelaSim::rotinasDe(db);
            rotinas << TabelaDosAchadosSim;
            const std::lock_guard trava(m_mutex);
            m_rotinas = rotinas;
        }
        // A routine or a view may read any table, a temporary table holds
        // another connection's rows.
        if (std::any_of(rotinas.begin(), rotinas.end(), [&](const QString &r) { return nomeiaTabelaSim(sql, r); }))
            return termina(Previa::Estado::NaoLida);
        std::optional<MarcasTabelasSim> marcas = LeMarcasTabelasSim(db);
        if (!marcas)
            return termina(Previa::Estado::NaoLida);
        {
            const std::lock_guard trava(m_mutex);
            p.sql = sql;
            p.marcas = std::move(marcas);
        }
        p.lida->le(*p.secao, *p.ctx, db, sql);
        termina(p.lida->falha ? Previa::Estado::NaoLida : Previa::Estado::Lida);
    } catch (...) {
        termina(Previa::Estado::NaoLida);
    }
}

void LeiturasPreviasVerificacaoSim::aguarda()
{
    std::unique_lock trava(m_mutex);
    m_aviso.wait(trava, [this] {
        return std::none_of(m_conexoes.begin(), m_conexoes.end(), [](const Conexao &c) { return c.trabalhando; });
    });
}

LeiturasPreviasVerificacaoSim::Contagem LeiturasPreviasVerificacaoSim::contagem() const
{
    const std::lock_guard trava(m_mutex);
    return m_contagem;
}

bool LeiturasPreviasVerificacaoSim::tem(std::size_t i, const QString &nome) const
{
    return m_previas.contains(i) && m_ordem[i].nome == nome;
}

void LeiturasPreviasVerificacaoSim::descarta(std::size_t i)
{
    const auto p = m_previas.find(i);
    if (p == m_previas.end())
        return;
    const std::lock_guard trava(m_mutex);
    // One not started yet stays unread.
    const auto pendente = std::find(m_pendentes.begin(), m_pendentes.end(), p->second);
    if (pendente != m_pendentes.end())
        m_pendentes.erase(pendente);
    ++m_contagem.descartadas;
    m_previas.erase(p);
}

bool LeiturasPreviasVerificacaoSim::valida(Previa &p, const MarcasTabelasSim &marcas, const SimContexto &ctx,
                                           const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa)
{
    QString sql;
    MarcasTabelasSim antes;
    {
        const std::lock_guard trava(m_mutex);
        if (p.estado == Previa::Estado::Pendente || p.estado == Previa::Estado::NaoLida)
            return false;
        if (!p.marcas)
            return true;   // being read: told at its turn
        sql = p.sql;
        antes = *p.marcas;
    }
    if (!mesmoContextoDeVerificacao(*p.ctx, ctx) || sql != consultaDa(*p.secao))
        return false;
    const QStringList mudadas = TabelasMudadasSim(antes, marcas);
    return std::none_of(mudadas.begin(), mudadas.end(), [&](const QString &t) { return nomeiaTabelaSim(sql, t); });
}

void LeiturasPreviasVerificacaoSim::valida(const MarcasTabelasSim *marcas, const SimContexto &ctx,
                                           const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa)
{
    std::vector<std::size_t> invalidas;
    for (const auto &[i, p] : m_previas)
        if (!marcas || !valida(*p, *marcas, ctx, consultaDa))
            invalidas.push_back(i);
    for (const std::size_t i : invalidas)
        descarta(i);
}

std::shared_ptr<SecaoLidaSim> LeiturasPreviasVerificacaoSim::toma(
    std::size_t i, const MarcasTabelasSim *marcas, const SimContexto &ctx,
    const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa, const std::function<void()> &pulso)
{
    const auto achada = m_previas.find(i);
    if (achada == m_previas.end())
        return nullptr;
    const std::shared_ptr<Previa> p = achada->second;
    for (;;) {
        std::unique_lock trava(m_mutex);
        if (p->estado != Previa::Estado::Lendo)
            break;
        m_aviso.wait_for(trava, std::chrono::milliseconds(25), [&p] { return p->estado != Previa::Estado::Lendo; });
        trava.unlock();
        pulso();
    }
    // Told now against the marks taken before its read began.
    if (!marcas || !this->valida(*p, *marcas, ctx, consultaDa) || !p->marcas) {
        descarta(i);
        return nullptr;
    }
    {
        const std::lock_guard trava(m_mutex);
        ++m_contagem.usadas;
    }
    m_previas.erase(achada);
    return p->lida;
}

std::function<void(VerificadorSim &)> secao(SecaoVerificacaoSim s)
{
    return ExecutorSecaoSim{std::move(s)};
}

// --- The run ------------------------------------------------------------------

VerificadorSim::VerificadorSim(SimContexto &ctx, platform::Database &db, FormaVerificadorSim forma)
    : m_ctx(ctx), m_db(db), m_forma(forma), m_erros(db), m_catalogo(db)
{
}

void VerificadorSim::mostraItens()
{
    if (m_ctx.mostraItens)
        m_ctx.mostraItens(ItensVerificadosTexto(m_ctx.ItensVerificadosSim));
}

void VerificadorSim::item()
{
    ++m_ctx.ItensVerificadosSim;
    pulso();
}

void VerificadorSim::itens(int n)
{
    m_ctx.ItensVerificadosSim += n;
    pulso();
}

void VerificadorSim::pulso()
{
    // Edit5 and the pending window messages at most every few milliseconds;
    // every step shows the count reached.
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agora - m_ultimoEvento >= 25) {
        m_ultimoEvento = agora;
        mostraItens();
        m_ctx.eventos();
    }
}

void VerificadorSim::passo()
{
    mostraItens();
    if (m_semPasso)
        return;
    ++m_passos;
    if (m_ctx.mostraProgressoItens)
        m_ctx.mostraProgressoItens(m_passos * 100 / DivisorPassos);
}

void VerificadorSim::titulo(const QString &texto)
{
    m_ctx.status(texto);
    m_ctx.eventos();
}

void VerificadorSim::achado(const QString &gravidade, const QString &tabela, const QString &relacao,
                            const QString &campo, const QString &erro, const QString &ocorrencia1,
                            const QString &ocorrencia2, int linha)
{
    m_erros.grava(m_ctx, gravidade, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
}

void VerificadorSim::inicio()
{
    m_passos = 0;
    m_linha = 0;
    if (m_ctx.mostraProgressoItens)
        m_ctx.mostraProgressoItens(0);
    m_ctx.ItensVerificadosSim = 0;
    const bool de2009 = m_forma == FormaVerificadorSim::Antigo2009;
    if (!de2009)
        m_ctx.zeraContadores(true);
    const QString texto = QStringLiteral("Verificando Arquivos do SIM competência ") + m_ctx.mesCompetencia()
                          + QStringLiteral("/") + m_ctx.anoCompetencia();
    if (m_ctx.mostraTitulo)
        m_ctx.mostraTitulo(texto);
    m_ctx.status(texto);
    if (m_ctx.mostraItens && !de2009)
        m_ctx.mostraItens(ItensVerificadosTexto(0));
    m_ctx.eventos();
}

void VerificadorSim::fim()
{
    passo();
    m_ctx.PassoSim = 57;
    if (m_ctx.mostraPasso)
        m_ctx.mostraPasso(QStringLiteral("57/57"));
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(100);
    m_ctx.eventos();
}

void VerificadorSim::executa(const std::vector<SecaoOrdemVerificacaoSim> &ordem)
{
    inicio();
    // The sections the run read while its last writers ran, written from
    // memory where their turn reads the same; told by the tables' counts
    // taken after the last step of code that ran.
    LeiturasPreviasVerificacaoSim *previas =
        m_forma == FormaVerificadorSim::PorGoverno && !m_db.inTransaction() ? m_ctx.LeiturasPreviasSim.get() : nullptr;
    std::optional<MarcasTabelasSim> marcas;
    bool marcadas = false;
    const auto consulta = [this](const SecaoVerificacaoSim &s) { return consultaDa(s); };
    const auto marcasAtuais = [&]() -> const MarcasTabelasSim * {
        if (!marcadas) {
            marcas = LeMarcasTabelasSim(m_db);
            marcadas = true;
            previas->valida(marcas ? &*marcas : nullptr, m_ctx, consulta);
        }
        return marcas ? &*marcas : nullptr;
    };
    AdiantamentoVerificacaoSim adiantadas(*this, ordem,
                                          previas ? std::function<bool(std::size_t)>([previas, &ordem](std::size_t j) {
                                              return previas->tem(j, ordem[j].nome);
                                          })
                                                  : std::function<bool(std::size_t)>());
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const SecaoOrdemVerificacaoSim &s = ordem[i];
        const bool roda = !s.roda || s.roda(m_ctx);
        if (!s.titulo.isEmpty() && (roda || s.tituloSePulada))
            titulo(s.titulo);
        if (!roda) {
            for (int i = 0; i < s.passosSePulada; ++i)
                passo();
            continue;
        }
        if (s.passosAoAbrir)
            m_passos = *s.passosAoAbrir;
        if ((s.passosAoAbrir || s.barraZeradaAoAbrir) && m_ctx.mostraProgressoItens)
            m_ctx.mostraProgressoItens(0);
        m_semPasso = s.semPasso;
        const auto fimDaLinha = qScopeGuard([this] { m_semPasso = false; });
        if (s.executa) {
            QElapsedTimer relogio;
            relogio.start();
            const SecaoVerificacaoSim *secao = secaoDe(s);
            try {
                std::shared_ptr<SecaoLidaSim> lida;
                if (secao && previas) {
                    const MarcasTabelasSim *atuais = marcasAtuais();
                    if (previas->tem(i, s.nome))
                        lida = previas->toma(i, atuais, m_ctx, consulta, [this] { pulso(); });
                }
                if (secao && !lida)
                    lida = adiantadas.lida(i);
                if (lida)
                    escreveLida(*secao, *lida);
                else
                    s.executa(*this);
            } catch (...) {
                // A section that fails leaves the count it reached shown, not
                // the one of the last pulse.
                mostraItens();
                throw;
            }
            // A step of code may change what the sections after it read.
            if (!secao)
                marcadas = false;
            if (m_medida)
                m_medida(s, double(relogio.nsecsElapsed()) / 1e9);
            continue;
        }
        achado(OcorrenciaErro, QStringLiteral("Verificação do SIM"), QStringLiteral("Verificador"), s.nome,
               MensagemVerificacaoIndisponivel(s.nome), s.titulo, QString(), m_linha);
        passo();
    }
    fim();
}

void VerificadorSim::executaSecao(const SecaoVerificacaoSim &s)
{
    // The rows are checked as the select reads them, their findings written
    // in the section's one transaction.
    const QString sql = consultaDa(s);
    DestinoVivoSim destino{*this};
    naTransacaoDaSecao([&] { percorreSecao(s, m_ctx, m_db, sql, m_linha, destino); });
    if (s.passo)
        passo();
}

void VerificadorSim::escreveLida(const SecaoVerificacaoSim &s, const SecaoLidaSim &lida)
{
    const auto escreve = [&] {
        int contados = 0;
        for (const SecaoLidaSim::Achado &a : lida.achados) {
            itens(a.itensAntes - contados);
            contados = a.itensAntes;
            achado(a.gravidade, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2, a.linha);
        }
        itens(lida.itens - contados);
        if (lida.ultimoDado && m_ctx.mostraDado)
            m_ctx.mostraDado(*lida.ultimoDado);
        m_linha = lida.linha;
        if (lida.falha)
            std::rethrow_exception(lida.falha);
    };
    // A section read without findings writes nothing: no transaction to begin.
    if (lida.achados.empty())
        escreve();
    else
        naTransacaoDaSecao(escreve);
    if (s.passo)
        passo();
}

void VerificadorSim::naTransacaoDaSecao(const std::function<void()> &trabalho)
{
    if (m_db.inTransaction()) {
        trabalho();
        return;
    }
    // The findings written until a check fails are kept.
    platform::Transaction transacao(m_db);
    try {
        trabalho();
    } catch (...) {
        try {
            transacao.commit();
        } catch (const DatabaseError &) {
            // The check's own failure is the one to report.
        }
        throw;
    }
    transacao.commit();
}

QString CatalogoVerificacaoSim::consultaDa(const SecaoVerificacaoSim &s)
{
    const ColunasTabela &colunas = colunasDaTabela(s.tabelaSql);
    // The row's columns' types: the table's, or those a select of its own
    // gives as they stand.
    const ColunasTabela *tipos = &colunas;
    QStringList nomes = colunas.nomes;
    if (nomes.isEmpty()) {
        nomes = colunasDaSelecao(s.tabelaSql);
        tipos = s.tabelaDasColunas.isEmpty() ? nullptr : &colunasDaTabela(s.tabelaDasColunas);
    }
    const auto emMemoria = [&](const ConsultaVerificacaoSim &c) { return tipos && comparaEmMemoria(c, *tipos); };
    return ConsultaDaSecaoSim(s, nomes, tipos ? tipos->textos : QSet<QString>(), emMemoria);
}

bool CatalogoVerificacaoSim::comparaEmMemoria(const ConsultaVerificacaoSim &c, const ColunasTabela &daLinha)
{
    if (!c.registro || c.chaves.empty())
        return false;
    // A condition that reads the row is the engine's to tell.
    const QString condicao = c.condicao.toUpper();
    for (qsizetype i = condicao.indexOf(QStringLiteral("M.")); i >= 0; i = condicao.indexOf(QStringLiteral("M."), i + 1))
        if (i == 0 || !(condicao[i - 1].isLetterOrNumber() || condicao[i - 1] == u'_' || condicao[i - 1] == u'$'))
            return false;
    const ColunasTabela &alvo = colunasDaTabela(c.tabela);
    return std::all_of(c.chaves.begin(), c.chaves.end(), [&](const ChaveConsultaSim &k) {
        const QString coluna = k.coluna.trimmed().toUpper();
        const QString daLinhaNome = k.daLinha.trimmed().toUpper();
        if (k.ligacao == LigacaoSim::Inteiro)
            return alvo.inteiros.contains(coluna) && daLinha.inteiros.contains(daLinhaNome);
        return alvo.textos.contains(coluna) && daLinha.textos.contains(daLinhaNome);
    });
}

const QStringList &CatalogoVerificacaoSim::colunasDaSelecao(const QString &selecao)
{
    auto achada = m_colunasSelecoes.find(selecao);
    if (achada != m_colunasSelecoes.end())
        return achada->second;
    // The columns a select of its own gives, as the engine describes them
    // (no row read); none when it cannot (every column is read then).
    QStringList nomes;
    if (QStringView(selecao).trimmed().startsWith(u'(')) {
        try {
            platform::inTransaction(m_db, [&] {
                auto q = m_db.query(QStringLiteral("SELECT FIRST 0 * FROM %1 M").arg(selecao));
                q.exec();
                const QSqlRecord campos = q.record();
                for (int i = 0; i < campos.count(); ++i)
                    nomes << campos.fieldName(i).toUpper();
            });
        } catch (const DatabaseError &) {
            nomes.clear();
        }
    }
    return m_colunasSelecoes.emplace(selecao, std::move(nomes)).first->second;
}

const CatalogoVerificacaoSim::ColunasTabela &CatalogoVerificacaoSim::colunasDaTabela(const QString &tabela)
{
    auto achada = m_colunasTabelas.find(tabela);
    if (achada != m_colunasTabelas.end())
        return achada->second;
    // A select of its own (not a table's name) has no catalogue columns: its
    // own are described by colunasDaSelecao. Read on the connections' own threads: no shared pattern object.
    const auto nomeDeTabela = [](QStringView n) {
        const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
        if (n.isEmpty() || n.size() > 31 || !letra(n[0]))
            return false;
        return std::all_of(n.begin(), n.end(), [&letra](QChar c) {
            return letra(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$';
        });
    };
    if (!nomeDeTabela(QStringView(tabela).trimmed()))
        return m_colunasTabelas.emplace(tabela, ColunasTabela()).first->second;
    // Each column, whether it is text of the database's character set and
    // default collation, at most 255 characters long, and whether an integer.
    // The database's character set is joined once, not looked up per column.
    static const QString catalogo = QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), "
        "CASE WHEN F.RDB$FIELD_TYPE IN (14, 37) AND F.RDB$CHARACTER_LENGTH <= 255 "
        "AND COALESCE(F.RDB$COLLATION_ID, 0) = 0 AND COALESCE(RF.RDB$COLLATION_ID, 0) = 0 "
        "AND F.RDB$CHARACTER_SET_ID = C.RDB$CHARACTER_SET_ID THEN 1 ELSE 0 END, "
        "CASE WHEN F.RDB$FIELD_TYPE IN (7, 8, 16) AND COALESCE(F.RDB$FIELD_SCALE, 0) = 0 THEN 1 ELSE 0 END "
        "FROM RDB$DATABASE D JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_NAME = D.RDB$CHARACTER_SET_NAME "
        "CROSS JOIN RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE");
    const auto le = [](platform::Query &q, ColunasTabela &colunas) {
        colunas.nomes << q.value(1).toString();
        if (q.value(2).toInt() == 1)
            colunas.textos.insert(q.value(1).toString());
        if (q.value(3).toInt() == 1)
            colunas.inteiros.insert(q.value(1).toString());
    };
    // One statement (and one transaction) for every table the sections read.
    if (!m_colunasCatalogo) {
        QHash<QString, ColunasTabela> lidas;
        auto q = m_db.query(catalogo);
        q.exec();
        while (q.next())
            le(q, lidas[q.value(0).toString()]);
        m_colunasCatalogo = std::move(lidas);
    }
    const QString chave = tabela.trimmed().toUpper();
    ColunasTabela colunas = m_colunasCatalogo->value(chave);
    if (colunas.nomes.isEmpty()) {
        // A table made after the catalogue was read.
        auto q = m_db.query(catalogo + QStringLiteral(" WHERE RF.RDB$RELATION_NAME = :T"));
        q.bind(QStringLiteral("T"), chave).exec();
        while (q.next())
            le(q, colunas);
    }
    return m_colunasTabelas.emplace(tabela, std::move(colunas)).first->second;
}
