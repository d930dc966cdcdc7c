/*
 * Turns database rows into the XML files of a send, with each kind of file described as data in a
 * TipoSicap. EscreveTipoSicap runs a kind's source query, estagia stores the rows in the kind's
 * table, and GravaXmlSicap reads that table back and writes the file, so one column list drives
 * the insert, the read-back and the elements alike. ExecutaEnvioSicap chains the writers in a
 * fixed order inside one transaction and delivers the files when the last has succeeded.
 * ContextoSicap carries the period, unit, folders and callbacks, and must be filled before a
 * writer runs.
 */
#include "SicapArquivos.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Dates.h"

#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace courts {

namespace {

const QString PosicaoPadrao = QStringLiteral("1/57");

// An impossible or misshapen date raises here instead of reaching a query as an invalid value:
// 31/02/2014 fails, and so does a year of two digits.
QDate dataDoTexto(const QString &texto)
{
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return d;
}

// A device that keeps what the XML writer gives it until the frame hands it
// on: the file's bytes leave a block at a time, outside the writer's calls.
class BlocoXml : public QIODevice {
public:
    BlocoXml() { open(QIODevice::WriteOnly); }
    QByteArray &bloco() { return m_bloco; }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        m_bloco.append(data, size);
        return size;
    }
    qint64 readData(char *, qint64) override { return -1; }

private:
    QByteArray m_bloco;
};

// A threshold rather than a limit: it is tested after a whole row, so a block handed on can exceed
// 65536 bytes.
constexpr qsizetype TamanhoBloco = 64 * 1024;

}

// The position in this list is the value DefinePeriodoSicap takes as entrada, so the budget must
// stay at 0 and bimester k at k.
QStringList EntradasEnvioSicap()
{
    return {QStringLiteral("Orçamento"),   QStringLiteral("1º Bimestre"), QStringLiteral("2º Bimestre"),
            QStringLiteral("3º Bimestre"), QStringLiteral("4º Bimestre"), QStringLiteral("5º Bimestre"),
            QStringLiteral("6º Bimestre")};
}

// Entry 3 with exercise "2014" gives bimester "3", months 5 and 6, and so 01/05/2014 to
// 30/06/2014. The budget entry borrows bimester 1, January and February. An entry outside the list
// sets the number to "0" and leaves the dates as they were.
void DefinePeriodoSicap(ContextoSicap &ctx, int entrada, const QString &exercicio)
{
    if (entrada < 0 || entrada > 6) {
        ctx.NumeroBimestre = QStringLiteral("0");
        return;
    }
    const int k = entrada == 0 ? 1 : entrada;
    ctx.NumeroBimestre = QString::number(k);
    const auto mes = [](int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); };
    // Both dates are worked out before either is stored, so a year that cannot be read leaves the
    // former pair whole.
    const QDate inicio = dataDoTexto(QStringLiteral("01/") + mes(2 * k - 1) + u'/' + exercicio);
    const QDate fim = UltimoDiaDoMes(dataDoTexto(QStringLiteral("01/") + mes(2 * k) + u'/' + exercicio));
    ctx.DataInicialBimestre = inicio;
    ctx.DataFinalBimestre = fim;
}

const QStringList &OrdemEnvioOrcamento()
{
    // The names are the keys looked up in the map of writers, and ExecutaEnvioSicap runs them in
    // this order; one without a writer ends the run.
    static const QStringList ordem{QStringLiteral("bOrg"),      QStringLiteral("BUO"),      QStringLiteral("bFunc"),
                                   QStringLiteral("bProg"),     QStringLiteral("bPA"),      QStringLiteral("bFonteRec"),
                                   QStringLiteral("bRubDesp"),  QStringLiteral("bRubRec")};
    return ordem;
}

const QStringList &OrdemEnvioBimestre()
{
    static const QStringList ordem{
        QStringLiteral("bCredor"),  QStringLiteral("bLei"),       QStringLiteral("bLoaRec"),  QStringLiteral("loadesp"),
        QStringLiteral("metafisica"), QStringLiteral("InfoRem"),  QStringLiteral("MovCont"),  QStringLiteral("MovExtra"),
        QStringLiteral("Cbanco"),   QStringLiteral("AltLei"),     QStringLiteral("Decretos"), QStringLiteral("BalDesp"),
        QStringLiteral("BalVeri"),  QStringLiteral("BalRec"),     QStringLiteral("Empenho"),  QStringLiteral("Liquidacao"),
        QStringLiteral("btnCompLiq"), QStringLiteral("Pagamento"), QStringLiteral("DepPagamento"),
        QStringLiteral("btnCheques"), QStringLiteral("Contas")};
    return ordem;
}

// --- Values -----------------------------------------------------------------

int LinhaSicap::posicao(const QString &campo) const
{
    // Remembers the index of a field after its first use, so later rows skip the search by name;
    // this holds while the source keeps the same columns. A missing field raises rather than
    // passing for a null. A source is required here, which is why valor tests m_fonte first.
    auto it = m_posicoes.find(campo);
    if (it == m_posicoes.end()) {
        const int i = m_fonte->indexOf(campo);
        if (i < 0)
            throw DatabaseError(QStringLiteral("Campo %1 ausente da consulta").arg(campo));
        it = m_posicoes.emplace(campo, i).first;
    }
    return it->second;
}

QVariant LinhaSicap::valor(const QString &campo) const
{
    return m_fonte ? m_fonte->value(posicao(campo)) : QVariant();
}

QString LinhaSicap::texto(const QString &campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
}

qint64 LinhaSicap::inteiro(const QString &campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? 0 : v.toLongLong();
}

QVariant LinhaSicap::consulta(const QString &consulta, const QString &chave, const QString &campo) const
{
    return m_consultas ? m_consultas->valor(consulta, chave, campo) : QVariant();
}

// Loads each lookup whole, keyed by the text of its first column, so that rules can search in
// memory instead of running a query for each source row. An earlier load is discarded.
void ConsultasSicap::carrega(platform::Database &db, const ContextoSicap &ctx,
                             const std::vector<ConsultaSicap> &consultas)
{
    m_tabelas.clear();
    for (const ConsultaSicap &c : consultas) {
        Tabela &tabela = m_tabelas[c.nome];
        platform::Query q(db, c.sql);
        if (c.parametros)
            q.bind(c.parametros(ctx));
        q.exec();
        int colunas = -1;
        while (q.next()) {
            // The field names are taken from the first row; a lookup with no rows has neither
            // names nor lines, and valor then finds nothing.
            if (colunas < 0) {
                const QSqlRecord registro = q.record();
                colunas = registro.count();
                for (int i = 0; i < colunas; ++i)
                    tabela.campos.emplace(registro.fieldName(i), i);
            }
            const QString chave = q.value(0).toString();
            // The first row of a key wins, so where keys repeat the order in the lookup's SQL
            // decides which one is kept.
            if (tabela.linhas.count(chave))
                continue;
            std::vector<QVariant> valores;
            for (int i = 0; i < colunas; ++i)
                valores.push_back(q.value(i));
            tabela.linhas.emplace(chave, std::move(valores));
        }
    }
}

QVariant ConsultasSicap::valor(const QString &consulta, const QString &chave, const QString &campo) const
{
    // An unknown lookup, key or field gives an invalid QVariant, which is not the same as a stored
    // null: when a rule returns it, estagia drops the row, while a valid null is still bound and
    // staged.
    const auto tabela = m_tabelas.find(consulta);
    if (tabela == m_tabelas.end())
        return {};
    const auto linha = tabela->second.linhas.find(chave);
    const auto posicao = tabela->second.campos.find(campo);
    if (linha == tabela->second.linhas.end() || posicao == tabela->second.campos.end())
        return {};
    return linha->second[std::size_t(posicao->second)];
}

ValorSicap Campo(const QString &campo) { return {ValorSicap::Origem::Campo, campo, {}}; }
ValorSicap Constante(const QString &texto) { return {ValorSicap::Origem::Constante, texto, {}}; }
ValorSicap Bimestre() { return {ValorSicap::Origem::Bimestre, {}, {}}; }
ValorSicap Exercicio() { return {ValorSicap::Origem::Exercicio, {}, {}}; }
ValorSicap UnidadeGestora() { return {ValorSicap::Origem::UnidadeGestora, {}, {}}; }
ValorSicap Regra(std::function<QVariant(const LinhaSicap &)> regra)
{
    return {ValorSicap::Origem::Regra, {}, std::move(regra)};
}

// The first setting says how the value is bound in the insert, the second how it is written in the
// XML.
ColunaSicap ColunaTexto(const QString &nome, ValorSicap valor)
{
    return {nome, VinculoSicap::Texto, FormaSicap::Texto, std::move(valor)};
}

ColunaSicap ColunaNumero(const QString &nome, ValorSicap valor)
{
    // The Numero binding is enough for TextoDoValorSicap to write the value as a decimal number,
    // so the Texto form does not change the output.
    return {nome, VinculoSicap::Numero, FormaSicap::Texto, std::move(valor)};
}

ColunaSicap ColunaValor(const QString &nome, ValorSicap valor)
{
    return {nome, VinculoSicap::Numero, FormaSicap::Valor, std::move(valor)};
}

platform::Params PeriodoSicap(const ContextoSicap &ctx)
{
    return {{QStringLiteral("INICIO"), ctx.DataInicialBimestre}, {QStringLiteral("FIM"), ctx.DataFinalBimestre}};
}

ColunaSicap ColunaData(const QString &nome, ValorSicap valor)
{
    return {nome, VinculoSicap::Data, FormaSicap::Data, std::move(valor)};
}

std::vector<ColunaSicap> ChavesSicap(ValorSicap unidade, std::vector<ColunaSicap> colunas, bool bimestre)
{
    // The order here is the order of the XML elements: unit, then the bimester when asked for,
    // then the exercise, then the kind's own columns.
    std::vector<ColunaSicap> todas{ColunaTexto(QStringLiteral("IDUNIDADEGESTORA"), std::move(unidade))};
    if (bimestre)
        todas.push_back(ColunaTexto(QStringLiteral("BIMESTRE"), Bimestre()));
    todas.push_back(ColunaTexto(QStringLiteral("EXERCICIO"), Exercicio()));
    for (ColunaSicap &c : colunas)
        todas.push_back(std::move(c));
    return todas;
}

std::vector<ColunaSicap> ColunasDaDotacaoSicap(std::vector<ColunaSicap> depois,
                                               std::function<ValorSicap(const QString &campo)> valor)
{
    static const std::pair<const char *, const char *> campos[] = {
        {"IDORGAO", "DOTCODORGAO"},       {"IDUNIDADEORCAMENTARIA", "DOTCODUNIDADE"},
        {"IDFUNCAO", "DOTCODFUNCAO"},     {"IDSUBFUNCAO", "DOTCODSUBFUNCAO"},
        {"IDPROGRAMA", "DOTCODPROGRAMA"}, {"IDPROJETOATIVIDADE", "DOTNUMIDENT"},
    };
    std::vector<ColunaSicap> colunas;
    for (const auto &[coluna, campo] : campos) {
        const QString nome = QString::fromLatin1(campo);
        // Without a valor function the field is read straight from the source; with one, the
        // caller can wrap the same field in a rule, for instance to take it from a lookup.
        colunas.push_back(ColunaTexto(QString::fromLatin1(coluna), valor ? valor(nome) : Campo(nome)));
    }
    for (ColunaSicap &c : depois)
        colunas.push_back(std::move(c));
    return colunas;
}

platform::Params ParametroUnidadeGestoraSicap(const ContextoSicap &ctx)
{
    return {{QStringLiteral("UG"), ctx.CodigoUnidadeGestora}};
}

TipoSicap DescreveTipoSicap(const QString &botao, const QString &raiz, const QString &tabela, const QString &progresso,
                            const QString &fonte, std::vector<ColunaSicap> colunas,
                            std::function<platform::Params(const ContextoSicap &)> parametros)
{
    // raiz names both the root element and the file. The members not set here, such as
    // linhasPorFonte, aceita and consultas, keep their defaults until the caller changes them.
    TipoSicap tipo;
    tipo.botao = botao;
    tipo.arquivo = raiz + QStringLiteral(".xml");
    tipo.raiz = raiz;
    tipo.tabela = tabela;
    tipo.progresso = progresso;
    tipo.fonte = fonte;
    tipo.parametrosFonte = std::move(parametros);
    tipo.colunas = std::move(colunas);
    return tipo;
}

QString DataSicap(const QVariant &data)
{
    if (data.isNull() || !data.isValid())
        return {};
    if (data.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = data.toDateTime();
        // A time of midnight is taken as a plain date: 05/03/2014 00:00 gives "05/03/2014", and
        // 14:30 on that day gives "05/03/2014 14:30:00".
        if (dt.time() != QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    }
    return data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// With a Scale of 10000, 10500 units split into 1 and 500; the fraction is padded to "0500" and
// cut to "05", which gives "1,05". A whole amount has no comma, and thousands are not separated.
QString ValorMonetarioSicap(const Currency &v)
{
    const std::int64_t u = v.units();
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude a signed
    // integer cannot hold.
    const std::uint64_t absoluto = u < 0 ? std::uint64_t(0) - std::uint64_t(u) : std::uint64_t(u);
    QString texto = QString::number(absoluto / Currency::Scale);
    std::uint64_t fracao = absoluto % Currency::Scale;
    if (fracao != 0) {
        QString decimais = QString::number(fracao).rightJustified(4, u'0');
        while (decimais.endsWith(u'0'))
            decimais.chop(1);
        texto += QLatin1Char(',') + decimais;
    }
    return u < 0 ? QLatin1Char('-') + texto : texto;
}

QString TextoDoValorSicap(const QVariant &valor, const ColunaSicap &coluna)
{
    // Tested first, so a null gives an empty element rather than a zero or a date.
    if (valor.isNull())
        return {};
    if (coluna.forma == FormaSicap::Data || coluna.vinculo == VinculoSicap::Data)
        return DataSicap(valor);
    if (coluna.forma == FormaSicap::Valor || coluna.vinculo == VinculoSicap::Numero)
        return ValorMonetarioSicap(Currency::fromVariant(valor));
    return valor.toString();
}

// Characters outside the XML 1.0 set cannot be written even as escapes, so they are dropped: "A",
// U+0001, "B" becomes "AB".
QString TextoXmlSicap(const QString &texto)
{
    // XML 1.0 characters: tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and the
    // pairs of surrogates beyond.
    const auto valido = [](char16_t c) {
        return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
    };
    qsizetype i = 0;
    while (i < texto.size() && valido(texto.at(i).unicode()))
        ++i;
    if (i == texto.size())
        return texto;
    QString limpo = texto.left(i);
    for (; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A pair is kept whole and the index steps over both halves; a half on its own fails
        // valido and is left out.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            limpo += c;
            limpo += texto.at(++i);
        } else if (valido(c.unicode())) {
            limpo += c;
        }
    }
    return limpo;
}

// --- The frame --------------------------------------------------------------

namespace {

QVariant valorDaColuna(const ColunaSicap &coluna, const LinhaSicap &linha)
{
    const ContextoSicap &ctx = linha.contexto();
    switch (coluna.valor.origem) {
    case ValorSicap::Origem::Campo:
        return linha.valor(coluna.valor.texto);
    case ValorSicap::Origem::Constante:
        return coluna.valor.texto;
    case ValorSicap::Origem::Bimestre:
        return ctx.NumeroBimestre;
    case ValorSicap::Origem::Exercicio:
        return ctx.Exercicio;
    case ValorSicap::Origem::UnidadeGestora:
        return QString::number(ctx.CodigoUnidadeGestora);
    case ValorSicap::Origem::Regra:
        return coluna.valor.regra(linha);
    }
    return {};
}

// The value in the form its column is bound in; a null stays a null of that type.
QVariant vinculado(const QVariant &v, VinculoSicap vinculo)
{
    switch (vinculo) {
    case VinculoSicap::Texto:
        // A null field gives its text, the empty one.
        return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v.toString());
    case VinculoSicap::Data:
        if (v.isNull())
            return QVariant(QMetaType::fromType<QDate>());
        return v.typeId() == QMetaType::QDateTime ? v : QVariant(v.toDate());
    case VinculoSicap::Numero:
        return QVariant::fromValue(Currency::fromVariant(v));
    case VinculoSicap::Inteiro:
        return QVariant(v.isNull() ? qlonglong(0) : v.toLongLong());
    }
    return v;
}

QString listaColunas(const TipoSicap &tipo, const QString &prefixo)
{
    QStringList nomes;
    // Names and numbered parameters come from the same loop, so they match by position: with the
    // prefix ":PARAM", two columns give ":PARAM1, :PARAM2".
    for (std::size_t i = 0; i < tipo.colunas.size(); ++i)
        nomes << (prefixo.isEmpty() ? tipo.colunas[i].nome : prefixo + QString::number(i + 1));
    return nomes.join(QStringLiteral(", "));
}

// The position of a kind's column; past the last one for a name it lacks (or none).
std::size_t posicaoDaColuna(const TipoSicap &tipo, const QString &nome)
{
    std::size_t i = 0;
    while (i < tipo.colunas.size() && (nome.isEmpty() || tipo.colunas[i].nome != nome))
        ++i;
    return nome.isEmpty() ? tipo.colunas.size() : i;
}

QString nomeParametro(std::size_t i)
{
    return QStringLiteral("PARAM") + QString::number(i + 1);
}

void estagia(platform::Database &db, ContextoSicap &ctx, const TipoSicap &tipo, LinhaSicap &linha,
             platform::Query &fonte)
{
    // One insert is prepared and rebound for each row. linha reads the current row of fonte, so it
    // must be built on the same query.
    platform::Query insere(db, QStringLiteral("INSERT INTO ") + tipo.tabela + QStringLiteral(" (")
                                   + listaColunas(tipo, {}) + QStringLiteral(") VALUES (")
                                   + listaColunas(tipo, QStringLiteral(":PARAM")) + u')');
    std::vector<QString> nomes;
    for (std::size_t i = 0; i < tipo.colunas.size(); ++i)
        nomes.push_back(nomeParametro(i));
    // Without mostraItem or a matching column this is one past the last index, which the column
    // loop does not reach, so the callback is not called.
    const std::size_t item = ctx.mostraItem ? posicaoDaColuna(tipo, tipo.itemEstagio) : tipo.colunas.size();
    while (fonte.next()) {
        // A source row can give several staged rows, told apart by ordem; a refusal by aceita ends
        // the repeats of that source row.
        for (int ordem = 0; ordem < tipo.linhasPorFonte && (!tipo.aceita || tipo.aceita(linha)); ++ordem) {
            linha.defineOrdem(ordem);
            bool completa = true;
            for (std::size_t i = 0; i < tipo.colunas.size() && completa; ++i) {
                const ColunaSicap &coluna = tipo.colunas[i];
                const QVariant dado = valorDaColuna(coluna, linha);
                // The first invalid value stops the row. What was already bound needs no clearing,
                // since the next row binds its parameters again before the insert.
                completa = dado.isValid();
                const QVariant valor = vinculado(dado, coluna.vinculo);
                if (i == item)
                    ctx.mostraItem(valor.toString());
                insere.bind(nomes[i], valor);
            }
            if (!completa)
                continue;   // a parameter without value: the row is not staged
            try {
                insere.exec();
            } catch (const DatabaseError &) {
                // A row the table refuses (already staged, a value it cannot hold) is skipped.
            }
        }
        if (ctx.processaEventos)
            ctx.processaEventos();
    }
    // The updates follow the whole staging, so they find the rows in place; one that is refused
    // does not stop the next.
    for (const AtualizacaoSicap &a : tipo.atualizacoes) {
        try {
            db.exec(a.sql, a.parametros ? a.parametros(ctx) : platform::Params{});
        } catch (const DatabaseError &) {
            // Refused like an insert.
        }
    }
}

}

void EscreveTipoSicap(platform::Database &db, ContextoSicap &ctx, const TipoSicap &tipo)
{
    if (ctx.mostraProgresso && !tipo.progresso.isEmpty())
        ctx.mostraProgresso(tipo.progresso, PosicaoPadrao);
    // The staging and the read-back share one transaction (the run's, when
    // the kind is part of a send).
    platform::inTransaction(db, [&] {
        // Preparo::Tabela fills the table first, SemTabela has none, and another setting reads the
        // table as it stands.
        if (tipo.preparo == TipoSicap::Preparo::Tabela) {
            platform::Query fonte(db, tipo.fonte);
            if (tipo.parametrosFonte)
                fonte.bind(tipo.parametrosFonte(ctx));
            ConsultasSicap consultas;
            consultas.carrega(db, ctx, tipo.consultas);
            fonte.exec();
            LinhaSicap linha(&fonte, ctx, &consultas);
            estagia(db, ctx, tipo, linha, fonte);
        }
        GravaXmlSicap(db, ctx, tipo);
    });
}

namespace {

// Where the writers put their files: the send's staging folder while it runs.
QString PastaDeEscritaSicap(const ContextoSicap &ctx)
{
    return ctx.PastaEscrita.isEmpty() ? platform::mapFixedPath(ctx.PastaSaida) : ctx.PastaEscrita;
}

}

QString CaminhoArquivoSicap(const ContextoSicap &ctx, const QString &arquivo)
{
    return QDir(PastaDeEscritaSicap(ctx)).filePath(arquivo);
}

void GravaXmlSicap(platform::Database &db, const ContextoSicap &ctx, const TipoSicap &tipo)
{
    const QString pasta = PastaDeEscritaSicap(ctx);
    // Checked before the read-back so that a missing folder costs no query. The message names the
    // folder as the user typed it, not the mapped one.
    if (pasta.isEmpty() || !QDir(pasta).exists())
        throw FileError(QStringLiteral("A pasta de saída %1 não existe").arg(ctx.PastaSaida));

    std::optional<platform::Query> leitura;
    if (tipo.preparo != TipoSicap::Preparo::SemTabela) {
        // The columns are selected in the kind's order, so column i of the result is element i
        // below. The table is read whole, without a filter or a set order.
        leitura.emplace(db, QStringLiteral("SELECT ") + listaColunas(tipo, {}) + QStringLiteral(" FROM ") + tipo.tabela);
        leitura->exec();
    }
    platform::writeWholeFile(CaminhoArquivoSicap(ctx, tipo.arquivo),
                             [&](const std::function<void(const char *, qsizetype)> &parte) {
        BlocoXml saida;
        QXmlStreamWriter xml(&saida);
        const auto entrega = [&](qsizetype minimo) {
            if (saida.bloco().size() >= minimo && !saida.bloco().isEmpty()) {
                parte(saida.bloco().constData(), saida.bloco().size());
                saida.bloco().clear();
            }
        };
        const auto elementos = [&](const std::function<QVariant(std::size_t)> &valor) {
            for (std::size_t i = 0; i < tipo.colunas.size(); ++i) {
                const ColunaSicap &coluna = tipo.colunas[i];
                // writeTextElement escapes markup characters, while TextoXmlSicap removes what no
                // escape can carry.
                xml.writeTextElement(coluna.nome, TextoXmlSicap(TextoDoValorSicap(valor(i), coluna)));
            }
        };
        // The rows follow one another directly under the root, without an element around each. An
        // empty table leaves the root alone.
        xml.writeStartElement(tipo.raiz);
        if (!leitura) {
            // One set of elements from the run context alone.
            const LinhaSicap linha(nullptr, ctx);
            elementos([&](std::size_t i) { return valorDaColuna(tipo.colunas[i], linha); });
        }
        const std::size_t item = ctx.mostraItem ? posicaoDaColuna(tipo, tipo.itemLeitura) : tipo.colunas.size();
        while (leitura && leitura->next()) {
            elementos([&](std::size_t i) { return leitura->value(int(i)); });
            entrega(TamanhoBloco);
            if (item < tipo.colunas.size()) {
                ctx.mostraItem(leitura->value(int(item)).toString());
                if (ctx.processaEventos)
                    ctx.processaEventos();
            }
        }
        xml.writeEndElement();
        // Runs after the root is closed, so the rest goes out however small it is.
        entrega(1);
    });
}

QString UnidadeGestoraDaUnidadeSicap(const QString &orgao, const QString &unidade)
{
    // orgao and unidade are put into the SQL as written, so they must be column names or
    // expressions. MIN makes the subselect return a single value where a pair belongs to several
    // managing units, and null where it belongs to none.
    return QStringLiteral("(SELECT MIN(UG.UOGUNIDADEGESTORA) FROM UND_ORC_UND_GES UG WHERE UG.UOGORGAO = ") + orgao
           + QStringLiteral(" AND UG.UOGUNIDADE = ") + unidade + u')';
}

// --- The run ----------------------------------------------------------------

const std::vector<const TipoSicap *> &TiposSicap()
{
    // The order of this list does not matter to a run, which follows the OrdemEnvio lists; a new
    // kind has to be here and in one of those. The addresses are kept for the life of the program,
    // so the functions must return references to lasting objects.
    static const std::vector<const TipoSicap *> tipos{
        &TipoOrgaoSicap(),          &TipoUnidadeOrcamentariaSicap(), &TipoFuncaoSicap(),
        &TipoProgramaSicap(),       &TipoProjetoAtividadeSicap(),    &TipoRecursoVinculadoSicap(),
        &TipoRubricaDespesaSicap(), &TipoRubricaReceitaSicap(),      &TipoCredorSicap(),
        &TipoLeiOrcamentariaSicap(), &TipoLoaReceitaSicap(),         &TipoLoaDespesaSicap(),
        &TipoMetaFiscalSicap(),     &TipoInfoRemessaSicap(),         &TipoMovimentoContabilSicap(),
        &TipoReceitaDespesaExtraSicap(), &TipoTransferenciaSicap(),  &TipoAlteracaoLeiSicap(),
        &TipoDecretoAlteracaoSicap(), &TipoBalanceteDespesaSicap(), &TipoBalanceteVerificacaoSicap(),
        &TipoBalanceteReceitaSicap(), &TipoEmpenhoSicap(),           &TipoLiquidacaoSicap(),
        &TipoComprovanteLiquidacaoSicap(), &TipoPagamentoSicap(),    &TipoDepositoPagamentoSicap(),
        &TipoPagamentoFinanceiroSicap(), &TipoContaDisponibilidadeSicap()};
    return tipos;
}

const EscritoresSicap &EscritoresDoSicap()
{
    static const EscritoresSicap escritores = [] {
        EscritoresSicap e;
        for (const TipoSicap *tipo : TiposSicap())
            e[tipo->botao] = [tipo](platform::Database &db, ContextoSicap &ctx) { EscreveTipoSicap(db, ctx, *tipo); };
        return e;
    }();
    return escritores;
}

bool VerificaUnidadeSicap(platform::Database &db, ContextoSicap &ctx)
{
    const QString &codigo = ctx.CodigoDigitado;
    // Eighteen digits fit a signed 64-bit integer, so toLongLong cannot overflow. Comparing with
    // '0' to '9' keeps out the digits of other scripts, which QChar::isDigit would accept.
    const bool digitos = !codigo.isEmpty() && codigo.size() <= 18
                         && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitos && db.exists(QStringLiteral("SELECT 1 FROM UNIDADEGESTORA WHERE UNICOD = :UG"),
                             {{QStringLiteral("UG"), codigo.toLongLong()}})) {
        ctx.CodigoUnidadeGestora = codigo.toLongLong();
        return true;
    }
    // A short piece of the text, its control characters shown as "?".
    QString trecho = codigo.left(20);
    for (QChar &c : trecho)
        if (!c.isPrint())
            c = u'?';
    platform::prompt().message(
        QStringLiteral("Aviso"),
        codigo.isEmpty() ? QStringLiteral("Informe o código da Unidade Gestora")
        : digitos ? QStringLiteral("Unidade Gestora %1 não cadastrada").arg(codigo)
                  : QStringLiteral("Código da Unidade Gestora inválido: \"%1\" (só dígitos)").arg(trecho),
        platform::PromptIcon::Warning);
    return false;
}

namespace {

// Moves every file of the staging folder over its namesake in the folder.
void entregaEnvio(const QString &parcial, const QString &pasta)
{
    for (const QFileInfo &f : QDir(parcial).entryInfoList(QDir::Files)) {
        const QString destino = QDir(pasta).filePath(f.fileName());
        // On POSIX systems std::rename replaces an existing file in one step, where QFile::rename
        // refuses to. A failure leaves the files already moved in place and the rest in the
        // staging folder, which the next send to that folder clears.
        if (std::rename(QFile::encodeName(f.filePath()).constData(), QFile::encodeName(destino).constData()) != 0)
            throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                .arg(destino, QString::fromLocal8Bit(std::strerror(errno))));
    }
    QDir().rmdir(parcial);
}

}

void ExecutaEnvioSicap(platform::Database &db, ContextoSicap &ctx, bool orcamento, const EscritoresSicap &escritores)
{
    // A folder that does not exist is not created: the first writer ends the
    // run naming it.
    const QString pasta = platform::mapFixedPath(ctx.PastaSaida);
    const bool pastaExiste = !pasta.isEmpty() && QDir(pasta).exists();
    const QString parcial = pastaExiste ? QDir(pasta).filePath(PastaEnvioParcialSicap) : QString();
    // Clears the staging path on every way out; otherwise a later single writer would still aim at
    // that folder.
    const auto escritaNaSaida = qScopeGuard([&] { ctx.PastaEscrita.clear(); });
    const QStringList &ordem = orcamento ? OrdemEnvioOrcamento() : OrdemEnvioBimestre();
    const int n = int(ordem.size());
    bool enviado = false;
    try {
        // One transaction for the whole send: every kind's staging and
        // read-back joins it, and a failed writer leaves nothing of the run
        // staged.
        enviado = platform::inTransaction(db, [&] {
            // Comes before any change to the folder, so a refused unit leaves the files there
            // untouched.
            if (!VerificaUnidadeSicap(db, ctx))
                return false;
            if (pastaExiste) {
                // What a killed send left: its writers' temporaries and its staging folder.
                platform::removeLeftoverTemporaries(pasta);
                // Old files left here would be delivered with the new ones.
                QDir(parcial).removeRecursively();
                if (!QDir().mkpath(parcial))
                    throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(parcial));
                ctx.PastaEscrita = parcial;
            }
            const QVariant tipo = db.scalar(QStringLiteral("SELECT FIRST 1 ENTTIPO FROM ENTIDADE"));
            ctx.TipoEntidade = tipo.isNull() ? 0 : tipo.toInt();
            if (ctx.mostraBarra)
                ctx.mostraBarra(0);
            for (int k = 1; k <= n; ++k) {
                const QString &botao = ordem.at(k - 1);
                const auto escritor = escritores.find(botao);
                if (escritor == escritores.end() || !escritor->second)
                    throw VarneoError(QStringLiteral("Gerador %1 indisponível").arg(botao));
                escritor->second(db, ctx);
                // Multiplying before dividing keeps the integer result useful: with 8 writers the
                // first gives 12 and the last 100, while k / n would be 0 until the end.
                if (ctx.mostraBarra)
                    ctx.mostraBarra(k * 100 / n);
            }
            return true;
        });
    } catch (const platform::WriteKilled &) {
        // Has to precede the general handler, which would remove the staging folder; the next send
        // clears it instead.
        throw;   // a kill leaves the folder as it stands
    } catch (...) {
        // The files an earlier send delivered to pasta are still in place here, as delivery comes
        // after the transaction has succeeded.
        if (pastaExiste)
            QDir(parcial).removeRecursively();
        throw;
    }
    if (!enviado)
        return;
    if (pastaExiste)
        entregaEnvio(parcial, pasta);
    platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("Arquivos gerados na pasta ") + ctx.PastaSaida,
                               platform::PromptIcon::Information);
}

}
