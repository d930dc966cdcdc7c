/*
 * Describes steps 17 to 23 of copying one year's budget from the previous database to the current
 * one, and holds the value rules and the final corrections. Each builder fills an EtapaCopia with
 * queries, columns and callbacks; building one touches no database. The callbacks share
 * ContextoCopia::somas: an "antes" loads grouped sums and known codes there, and the column
 * functions look them up for each source row and pass them to the public value functions. Step 23
 * relies on the codes step 22 leaves in that state, so the order matters. AjustaValores and
 * ExcluiDotacoesDuplicadas then work on rows already in the current database.
 */
#include "imports/EtapasOrcamento.h"

#include "platform/Database.h"
#include "platform/Errors.h"

namespace imports {

namespace {

using T = TipoValor;
using F = EtapaCopia::Filtro;
using Chave = SomasCopia::Chave;

// Units in one whole currency amount, so units() / Escala is the whole part and units() % Escala
// the decimals.
constexpr std::int64_t Escala = Currency::Scale;

// A column that goes across under its own name, with only the conversion its type asks for; the
// empty last member means no function computes it.
ColunaCopia col(const char *nome, TipoValor tipo)
{
    return ColunaCopia{QString::fromLatin1(nome), tipo, 0, {}, {}};
}

// A column whose value comes from a function of the source row. The function gets the context as
// const: it can read the sums but must not fill them, which is the work of the step's "antes".
ColunaCopia calculada(const char *nome, std::function<QVariant(const platform::Query &, const ContextoCopia &)> valor)
{
    return ColunaCopia{QString::fromLatin1(nome), T::ComoGuardado, 0, {}, std::move(valor)};
}

// Reads the field as Currency, so that the value rules work on exact integer units and not on
// floating point.
Currency dinheiro(const platform::Query &q, const char *campo)
{
    return q.money(QString::fromLatin1(campo));
}

QVariant comoVariante(Currency v)
{
    return QVariant::fromValue(v);
}

// A missing key counts as zero: an appropriation without credits or a revenue without receipts
// needs no entry in the maps. The lookup adds nothing to the map.
template <typename Mapa, typename K>
Currency soma(const Mapa &mapa, const K &chave)
{
    const auto it = mapa.find(chave);
    return it == mapa.end() ? Currency() : it->second;
}

// A grouped sum of the previous database into a map by its first column.
void lePorCodigo(platform::Database &db, const QString &sql, int mes, std::map<qint64, Currency> &destino)
{
    platform::Query q = db.query(sql);
    // The month is bound unconditionally, so the statement given here must contain :M. Rows are
    // added to what the map already holds, and a null code is gathered under 0.
    q.bind(QStringLiteral("M"), mes).exec();
    while (q.next())
        destino[q.value(0).toLongLong()] += q.money(1);
}

// The same by its first two columns (code, fund source).
void lePorFonte(platform::Database &db, const QString &sql, int mes, std::map<Chave, Currency> &destino)
{
    platform::Query q = db.query(sql);
    // The credit and transfer statements have no month limit; their callers pass 0, which is then
    // never bound.
    if (sql.contains(QLatin1String(":M")))
        q.bind(QStringLiteral("M"), mes);
    q.exec();
    while (q.next())
        destino[{q.value(0).toLongLong(), q.value(1).toString()}] += q.money(2);
}

// Finds a constraint name or other fragment in the database's error message. The case must match.
bool contem(const QString &erro, const char *texto)
{
    return erro.contains(QLatin1String(texto));
}

// Transfers stay empty here: each one names a debit source and a credit source of the same
// appropriation, so it leaves the appropriation's whole value as it was.
CreditosDotacao creditos(const SomasCopia &s, qint64 dotacao)
{
    return {soma(s.anulado, dotacao), soma(s.suplementado, dotacao), {}, {}};
}

// The same credits for one appropriation and source, where transfers do matter because they move
// value from one source to another.
CreditosDotacao creditosFonte(const SomasCopia &s, const Chave &k)
{
    return {soma(s.anuladoFonte, k), soma(s.suplementadoFonte, k), soma(s.debitado, k), soma(s.creditado, k)};
}

// Step 17: revenues, and the natures the current database lacks.
EtapaCopia receitas()
{
    EtapaCopia e;
    e.numero = 17;
    e.tabela = QStringLiteral("ORCAMENTORECEITA");
    e.fonte = QStringLiteral("SELECT * FROM ORCAMENTORECEITA");
    // The filtered form keeps the rows whose organ and unit codes, joined, are found in the text
    // of :param1.
    e.fonteFiltrada = QStringLiteral("SELECT * FROM ORCAMENTORECEITA where udf_pos((ORCORGAO || ORCUNIDADE),:param1)> 0");
    e.filtro = F::Unidades;
    e.totalFixo = 100;
    ColunaCopia historico = col("ORCHISTORICOPADRAO", T::ComoGuardado);
    // A null or a code below 1 refers to no history, so the column is left out for that row: 0 is
    // omitted, 7 is copied.
    historico.omite = [](const QVariant &v) { return v.isNull() || v.toLongLong() < 1; };
    e.colunas = {
        calculada("ORCPESSOA",
                  [](const platform::Query &l, const ContextoCopia &c) {
                      const qint64 pessoa = l.integer(QStringLiteral("ORCPESSOA"));
                      // The person goes across only when the option is exactly "S" and the code is
                      // at least 1; otherwise the column is NULL and not a reference to a person
                      // 0.
                      return pessoa >= 1 && c.pessoas == QLatin1String("S") ? QVariant(pessoa) : QVariant();
                  }),
        col("ORCCOD", T::Inteiro),
        calculada("ORCPREVISAO",
                  [](const platform::Query &l, const ContextoCopia &c) {
                      // The sum is looked up by the revenue's own code, the one RECEITA_ORC holds
                      // in REOORCAMENTORECEITA. It counts only with "arrecadado"; without it the
                      // map is empty and the stored forecast is used.
                      return comoVariante(PrevisaoReceita(dinheiro(l, "ORCPREVISAO"),
                                                          soma(c.somas.arrecadado, l.integer(QStringLiteral("ORCCOD"))),
                                                          c.opcoes));
                  }),
        col("ORCTIPORECEITA", T::Inteiro),
        historico,
        col("ORCABREVIACAO", T::Texto),
        col("ORCNATUREZARECEITA", T::Texto),
        col("ORCNOME", T::Texto),
        col("ORCORGAO", T::Texto),
        col("ORCUNIDADE", T::Texto),
        col("ORCORGAOUNIDADE", T::Texto),
        col("ORCLOCALIZACAO", T::Texto),
        col("ORCDATABERTURA", T::InicioExercicio),
    };
    // Must finish before the first row: the forecast column and the creation of missing natures
    // both depend on what is loaded here.
    e.antes = [](ContextoCopia &c) {
        SomasCopia &s = c.somas;
        if (c.opcoes.arrecadado) {
            const int m = c.opcoes.numeroMes();
            lePorCodigo(c.anterior,
                        QStringLiteral("SELECT REOORCAMENTORECEITA, SUM(REOVALOR) FROM RECEITA_ORC WHERE "
                                       "EXTRACT(MONTH FROM REODATARECEITA) <= :M GROUP BY REOORCAMENTORECEITA"),
                        m, s.arrecadado);
            // Each annulment once, by its own value.
            std::map<qint64, Currency> anulado;
            // Annulments are limited by their own date, not the receipt's. With month 6, a March
            // receipt annulled in August still counts in full; one annulled in May is reduced.
            lePorCodigo(c.anterior,
                        QStringLiteral("SELECT R.REOORCAMENTORECEITA, SUM(A.ROAVALOR) FROM RECEITA_ORC R JOIN "
                                       "RECEITA_ORC_ANULACAO A ON A.ROARECEITAORC = R.REOCOD WHERE "
                                       "EXTRACT(MONTH FROM A.ROADATA) <= :M GROUP BY R.REOORCAMENTORECEITA"),
                        m, anulado);
            // The index operator starts a missing revenue at zero, so one with annulments but no
            // receipts in the period ends up negative.
            for (const auto &[receita, valor] : anulado)
                s.arrecadado[receita] -= valor;
        }
        // The codes already present are kept in a set, so the test made for each revenue needs no
        // query of its own.
        platform::Query atuais = c.atual.query(QStringLiteral("SELECT NATCOD FROM NATUREZARECEITA"));
        atuais.exec();
        while (atuais.next())
            s.naturezasReceita.insert(atuais.text(QStringLiteral("NATCOD")));
        // An analytic nature comes before the synthetic ones of its first 6
        // characters (a species' or rubric's code is its digits and zeros):
        // a revenue's nature is analytic.
        platform::Query anteriores = c.anterior.query(
            QStringLiteral("SELECT NATCOD, NATTIPO, NATNIVEL, NATUSO FROM NATUREZARECEITA "
                           "ORDER BY CASE WHEN NATTIPO = 2 THEN 1 ELSE 0 END, NATCOD"));
        anteriores.exec();
        // try_emplace keeps the first nature of each prefix and ignores later ones, so the ORDER
        // BY above decides which one serves as the model. Without it a synthetic nature could give
        // its type and level to the created one.
        while (anteriores.next())
            s.naturezasAnteriores.try_emplace(anteriores.text(QStringLiteral("NATCOD")).left(6),
                                              SomasCopia::Natureza{anteriores.value(QStringLiteral("NATTIPO")),
                                                                   anteriores.value(QStringLiteral("NATNIVEL")),
                                                                   anteriores.value(QStringLiteral("NATUSO"))});
    };
    // A nature the current database lacks is made from the previous one of the same first 6 characters.
    e.antesDaLinha = [](const platform::Query &l, ContextoCopia &c) {
        // Runs ahead of the revenue's own insert, because the revenue refers to the nature and the
        // database refuses it while the nature is missing.
        SomasCopia &s = c.somas;
        const QString natureza = l.text(QStringLiteral("ORCNATUREZARECEITA"));
        if (s.naturezasReceita.count(natureza))
            return;
        const auto it = s.naturezasAnteriores.find(natureza.left(6));
        // With no model of the same prefix nothing is created; the revenue is still tried, and a
        // foreign key refusal then becomes the message built in linhaDeErro.
        if (it == s.naturezasAnteriores.end())
            return;
        try {
            // Code and name come from the revenue, while type, level and use come from the model.
            // The revenue's abbreviation serves as the location, cut to 20 characters.
            c.atual.exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATUSO, "
                                        "NATLOCALIZACAO) VALUES (:NATCOD, :NATNOME, :NATTIPO, :NATNIVEL, :NATUSO, "
                                        ":NATLOCALIZACAO)"),
                         {{QStringLiteral("NATCOD"), natureza},
                          {QStringLiteral("NATNOME"), l.text(QStringLiteral("ORCNOME"))},
                          {QStringLiteral("NATTIPO"), it->second.tipo.toLongLong()},
                          {QStringLiteral("NATNIVEL"), it->second.nivel.toLongLong()},
                          {QStringLiteral("NATUSO"), it->second.uso.toString()},
                          {QStringLiteral("NATLOCALIZACAO"), l.text(QStringLiteral("ORCABREVIACAO")).left(20)}});
            // Reached only when the insert succeeded. After a refusal the code stays out of the
            // set, so the next revenue of the same nature tries again, and the refusal itself does
            // not stop the copy.
            s.naturezasReceita.insert(natureza);
        } catch (const DatabaseError &) {
        }
    };
    e.linhaDeErro = [](const platform::Query &l, const QString &erro) {
        // An error that is no foreign key refusal gives no line here.
        if (!contem(erro, "FOREIGN KEY"))
            return QStringList();
        return QStringList{l.text(QStringLiteral("ORCNATUREZARECEITA")) +
                           QStringLiteral(" - Natureza da Receita não Importada")};
    };
    return e;
}

// Step 18: the revenues' by-source rows.
EtapaCopia previsoesPorFonte()
{
    EtapaCopia e;
    e.numero = 18;
    e.tabela = QStringLiteral("PREVISAOFONTERECEITA");
    // The join brings in the revenue's organ and unit, which the columns below take from it. The
    // order puts rows of one revenue and source together, lowest PRETIPOORCAMENTO first, which
    // decides the row that insereSe lets through.
    e.fonte = QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA, ORCAMENTORECEITA where PREORCAMENTORECEITA = ORCCOD "
                             "order by PREORCAMENTORECEITA,PREFONTERECURSO,PRETIPOORCAMENTO");
    e.fonteFiltrada = QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA, ORCAMENTORECEITA where PREORCAMENTORECEITA = "
                                     "ORCCOD and udf_pos((PREORGAO || PREUNIDADE),:param1)> 0");
    e.filtro = F::Unidades;
    e.totalFixo = 100;
    // Makes a column function that reads a field of the joined revenue, so the by-source row gets
    // the same organ and unit as its revenue. The name is captured as a QString by value because
    // the function outlives this call.
    const auto daReceita = [](const char *campo) {
        return [nome = QString::fromLatin1(campo)](const platform::Query &l, const ContextoCopia &) {
            return QVariant(l.text(nome));
        };
    };
    e.colunas = {
        col("PRENATUREZARECEITA", T::Texto),
        col("PRETIPOORCAMENTO", T::Inteiro),
        col("PREFONTERECURSO", T::Texto),
        calculada("PREVALOR",
                  [](const platform::Query &l, const ContextoCopia &c) {
                      // Receipts are summed by revenue and source, so the key needs both; the
                      // revenue's code alone would give each source no amount of its own.
                      const Chave k{l.integer(QStringLiteral("ORCCOD")), l.text(QStringLiteral("PREFONTERECURSO"))};
                      return comoVariante(
                          PrevisaoFonte(dinheiro(l, "PREVALOR"), soma(c.somas.arrecadadoFonte, k), c.opcoes));
                  }),
        col("PREUNIDADEGESTORA", T::Inteiro),
        calculada("PREORGAO", daReceita("ORCORGAO")),
        calculada("PREUNIDADE", daReceita("ORCUNIDADE")),
        calculada("PREORGAUNIDADE", daReceita("ORCORGAOUNIDADE")),
        col("PREDESCFONTE", T::Texto),
        calculada("PREORCAMENTORECEITA",
                  [](const platform::Query &l, const ContextoCopia &) {
                      return QVariant(l.integer(QStringLiteral("ORCCOD")));
                  }),
        col("PREDATA", T::InicioExercicio),
    };
    e.antes = [](ContextoCopia &c) {
        SomasCopia &s = c.somas;
        // Without "arrecadado" the forecasts are copied as stored and insereSe accepts each row,
        // so neither the sums nor the set of pairs is needed.
        if (!c.opcoes.arrecadado)
            return;
        const int m = c.opcoes.numeroMes();
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT R.REOORCAMENTORECEITA, F.ROFFONTE, SUM(F.ROFVALOR) FROM RECEITA_ORC R JOIN "
                                  "RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD WHERE EXTRACT(MONTH FROM "
                                  "R.REODATARECEITA) <= :M GROUP BY R.REOORCAMENTORECEITA, F.ROFFONTE"),
                   m, s.arrecadadoFonte);
        // An annulment of a receipt with a part of the source, once.
        std::map<Chave, Currency> anulado;
        // The DISTINCT matters when a receipt has several parts of the same source: with two such
        // parts, a plain join would count an annulment of 100 as 200.
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT R.REOORCAMENTORECEITA, P.ROFFONTE, SUM(A.ROAVALOR) FROM RECEITA_ORC R JOIN "
                                  "RECEITA_ORC_ANULACAO A ON A.ROARECEITAORC = R.REOCOD JOIN (SELECT DISTINCT "
                                  "ROFRECEITA, ROFFONTE FROM RECEITA_ORC_FONTE) P ON P.ROFRECEITA = R.REOCOD WHERE "
                                  "EXTRACT(MONTH FROM A.ROADATA) <= :M GROUP BY R.REOORCAMENTORECEITA, P.ROFFONTE"),
                   m, anulado);
        for (const auto &[k, valor] : anulado)
            s.arrecadadoFonte[k] -= valor;
        // Starting from the pairs already in the current database keeps a repeated run from adding
        // a second row for one of them.
        platform::Query atuais = c.atual.query(
            QStringLiteral("SELECT DISTINCT PREORCAMENTORECEITA, PREFONTERECURSO FROM PREVISAOFONTERECEITA"));
        atuais.exec();
        while (atuais.next())
            s.previsoes.insert({atuais.integer(QStringLiteral("PREORCAMENTORECEITA")),
                                atuais.text(QStringLiteral("PREFONTERECURSO"))});
    };
    // With "Arrecadado" one row per revenue and source, the first in the source's order.
    e.insereSe = [](const platform::Query &l, const ContextoCopia &c) {
        // The amount collected belongs to the whole pair, not to one row. If a revenue had two
        // rows of the same source that differ in PRETIPOORCAMENTO, 900 collected would be forecast
        // twice.
        return !c.opcoes.arrecadado
               || !c.somas.previsoes.count({l.integer(QStringLiteral("ORCCOD")), l.text(QStringLiteral("PREFONTERECURSO"))});
    };
    e.inserida = [](const platform::Query &l, ContextoCopia &c) {
        // Marks the pair as taken, so that insereSe turns down its later rows.
        c.somas.previsoes.insert({l.integer(QStringLiteral("ORCCOD")), l.text(QStringLiteral("PREFONTERECURSO"))});
    };
    e.linhaDeErro = [](const platform::Query &l, const QString &) {
        return QStringList{l.text(QStringLiteral("PREFONTERECURSO")) + QStringLiteral(" - Fonte não Importada")};
    };
    e.linhaDoPainel = [](const platform::Query &l, const QString &erro) {
        return l.text(QStringLiteral("ORCCOD")) + QLatin1Char('-') + l.text(QStringLiteral("PREFONTERECURSO")) +
               QStringLiteral(" - ") + erro;
    };
    return e;
}

// A plain copy of the table, with no filter by unit and no sums. It comes before the
// appropriations because they refer to these codes in DOTELEMENTO.
EtapaCopia naturezasDespesa()
{
    EtapaCopia e;
    e.numero = 19;
    e.tabela = QStringLiteral("NATUREZADESPESA");
    e.fonte = QStringLiteral("SELECT * FROM NATUREZADESPESA");
    e.colunas = {col("NATCOD", T::Texto),         col("NATNOME", T::Texto), col("NATTIPO", T::Inteiro),
                 col("NATNIVEL", T::Inteiro),     col("NATLOCALIZACAO", T::Texto), col("NATUSO", T::Texto),
                 col("NATGP", T::Inteiro),        col("NATSISPAT", T::Texto)};
    return e;
}

// Copies the programmes, which the projects of the next step refer to. The two foreign keys lead
// to the function and the subfunction, and linhaDeErro tells them apart by the constraint's name
// in the error.
EtapaCopia programas()
{
    EtapaCopia e;
    e.numero = 20;
    e.tabela = QStringLiteral("PROGRAMAS");
    e.fonte = QStringLiteral("SELECT * FROM PROGRAMAS");
    e.colunas = {col("PROCODIGO", T::Texto),         col("PRONOME", T::Texto),
                 col("PROCODFUNCAO", T::Texto),      col("PROCODSUBFUNCAO", T::Texto),
                 col("PROTIPOOPRCAMENTO", T::Inteiro), col("PRODATAABERTURA", T::Data)};
    e.linhaDeErro = [](const platform::Query &l, const QString &erro) {
        QStringList r;
        const QString codigo = l.text(QStringLiteral("PROCODIGO"));
        if (contem(erro, "FK_PROGRAMAS_1"))
            r << codigo + QStringLiteral(" -  Função da Despesa Deste Programa não Cadastrada");
        if (contem(erro, "FK_PROGRAMAS_2"))
            r << codigo + QStringLiteral(" -  SubFunção da Despesa Deste Programa não Importada");
        return r;
    };
    return e;
}

// Copies the projects and activities, optionally only those of the chosen units. The
// appropriations of step 22 refer to them, so a project refused here can cause refusals there.
EtapaCopia projetos()
{
    EtapaCopia e;
    e.numero = 21;
    e.tabela = QStringLiteral("PROJETOSATIVIDADES");
    e.fonte = QStringLiteral("SELECT * FROM PROJETOSATIVIDADES");
    e.fonteFiltrada = QStringLiteral("SELECT * FROM PROJETOSATIVIDADES where udf_pos((PRJORGAO || PRJUNIDADE),:param1)> 0");
    e.filtro = F::Unidades;
    e.totalFixo = 50;
    e.colunas = {
        col("PRJORGAO", T::Texto),      col("PRJUNIDADE", T::Texto),      col("PRJFUNCAO", T::Texto),
        col("PRJSUBFUNCAO", T::Texto),  col("PRJPROGRAMA", T::Texto),     col("PRJTIPO", T::Inteiro),
        col("PRJCODIGO", T::Texto),     col("PRJSUBCODIGO", T::Texto),    col("PRJNOME", T::Texto),
        col("PRJABREV", T::Texto),      col("PRJTIPOORCAMENTO", T::Inteiro), col("PRJOBJETO", T::Texto),
        col("PRJNUMERO", T::Texto),     col("PRJORGAOUNIDADE", T::Texto), col("PRJNUMIDENT", T::Texto),
        calculada("PRJVINCULAFND",
                  [](const platform::Query &l, const ContextoCopia &) {
                      const QString v = l.text(QStringLiteral("PRJVINCULAFND"));
                      // An empty text is stored as NULL, so "no link" has a single form in the
                      // current database.
                      return v.isEmpty() ? QVariant() : QVariant(v);
                  }),
        col("PRJDATAABERTURA", T::InicioExercicio),
    };
    e.linhaDeErro = [](const platform::Query &l, const QString &erro) {
        const auto t = [&](const char *campo) { return l.text(QString::fromLatin1(campo)); };
        // The constraint numbers do not follow the order of the columns: 1 is the function, 3 the
        // subfunction, 4 the programme and 2 the organ and unit. Another error gives an empty
        // list.
        if (contem(erro, "FK_PROJETOSATIVIDADES_1"))
            return QStringList{t("PRJFUNCAO") + QStringLiteral(" -  Função da Despesa não Importada")};
        if (contem(erro, "FK_PROJETOSATIVIDADES_3"))
            return QStringList{t("PRJSUBFUNCAO") + QStringLiteral(" -  SubFunção da Despesa não Importada")};
        if (contem(erro, "FK_PROJETOSATIVIDADES_4"))
            return QStringList{t("PRJPROGRAMA") + QStringLiteral(" -  Programa não Importado")};
        if (contem(erro, "FK_PROJETOSATIVIDADES_2"))
            return QStringList{t("PRJORGAO") + t("PRJUNIDADE") + QStringLiteral(" - U.O. não Importada")};
        return QStringList();
    };
    return e;
}

// The previous year's credits of the appropriations: SA and SO, whole and per source.
void leCreditos(ContextoCopia &c, bool porFonte)
{
    // CADTIPO 'A' goes to the annulled sums and the other types to the supplemented ones; a null
    // type matches neither condition. No month limits these sums, so they cover the credits of the
    // whole previous database.
    SomasCopia &s = c.somas;
    if (porFonte) {
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT CADDOTACAO, CADFONTERECURSO, SUM(CADVALOR) FROM CREDITOADICIONALDETALHE "
                                  "WHERE CADTIPO = 'A' GROUP BY CADDOTACAO, CADFONTERECURSO"),
                   0, s.anuladoFonte);
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT CADDOTACAO, CADFONTERECURSO, SUM(CADVALOR) FROM CREDITOADICIONALDETALHE "
                                  "WHERE CADTIPO <> 'A' GROUP BY CADDOTACAO, CADFONTERECURSO"),
                   0, s.suplementadoFonte);
        // The same transfer rows are read twice: here under the source that gives the value, and
        // below under the source that receives it.
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT DFTDOTACAO, DFTFONTEDEBITO, SUM(DFTVALOR) FROM DOTACOESFONTETRANSFERENCIA "
                                  "GROUP BY DFTDOTACAO, DFTFONTEDEBITO"),
                   0, s.debitado);
        lePorFonte(c.anterior,
                   QStringLiteral("SELECT DFTDOTACAO, DFTFONTECREDITO, SUM(DFTVALOR) FROM DOTACOESFONTETRANSFERENCIA "
                                  "GROUP BY DFTDOTACAO, DFTFONTECREDITO"),
                   0, s.creditado);
        return;
    }
    // The two arrays go in parallel: the condition at index i fills the map at index i, so their
    // order must change together.
    std::map<qint64, Currency> *destinos[] = {&s.anulado, &s.suplementado};
    const char *condicoes[] = {"CADTIPO = 'A'", "CADTIPO <> 'A'"};
    for (int i = 0; i < 2; ++i) {
        platform::Query q = c.anterior.query(
            QStringLiteral("SELECT CADDOTACAO, SUM(CADVALOR) FROM CREDITOADICIONALDETALHE WHERE %1 GROUP BY CADDOTACAO")
                .arg(QLatin1String(condicoes[i])));
        q.exec();
        while (q.next())
            (*destinos[i])[q.value(0).toLongLong()] += q.money(1);
    }
}

EtapaCopia dotacoes()
{
    EtapaCopia e;
    e.numero = 22;
    e.tabela = QStringLiteral("DOTACOES");
    e.fonte = QStringLiteral("SELECT * FROM DOTACOES");
    // Returns the plain and the filtered query, in that order, chosen by the options of the run.
    // Without "creditosEspeciais" only appropriations of credit type 1 are read, and step 23 then
    // leaves out the by-source rows of the others.
    e.fontes = [](const ContextoCopia &c) -> std::pair<QString, QString> {
        if (c.opcoes.creditosEspeciais)
            return {QStringLiteral("SELECT * FROM DOTACOES"),
                    QStringLiteral("SELECT * FROM DOTACOES where udf_pos((DOTCODORGAO || DOTCODUNIDADE),:param1)> 0")};
        return {QStringLiteral("SELECT * FROM DOTACOES where DOTTIPOCREDITO=1"),
                QStringLiteral("SELECT * FROM DOTACOES where DOTTIPOCREDITO=1 and udf_pos((DOTCODORGAO || "
                               "DOTCODUNIDADE),:param1)> 0")};
    };
    e.filtro = F::Unidades;
    e.totalFixo = 100;
    // A column with the same value in each copied row. It makes appropriations of other credit
    // types start the new year as type 1.
    const auto fixo = [](const char *nome, int valor) {
        return calculada(nome, [valor](const platform::Query &, const ContextoCopia &) { return QVariant(valor); });
    };
    e.colunas = {
        col("DOTNUMEROPROJETO", T::Texto), col("DOTELEMENTO", T::Texto),     col("DOTCODORGAO", T::Texto),
        col("DOTCODUNIDADE", T::Texto),    col("DOTCODFUNCAO", T::Texto),    col("DOTCODSUBFUNCAO", T::Texto),
        col("DOTCODPROGRAMA", T::Texto),   col("DOTCODTIPO", T::Inteiro),    col("DOTCODPROJETO", T::Texto),
        col("DOTCODSUBPROJETO", T::Texto),
        calculada("DOTVALOR",
                  [](const platform::Query &l, const ContextoCopia &c) {
                      // DOTREDUZIDO is the code commitments and credits refer to, so it is the key
                      // of the sums. The value rule gets the credit type of the source row, not
                      // the fixed 1 written to the copy.
                      const qint64 reduzido = l.integer(QStringLiteral("DOTREDUZIDO"));
                      return comoVariante(ValorDotacao(dinheiro(l, "DOTVALOR"), soma(c.somas.liquidado, reduzido),
                                                       creditos(c.somas, reduzido),
                                                       int(l.integer(QStringLiteral("DOTTIPOCREDITO"))), c.opcoes));
                  }),
        fixo("DOTTIPOCREDITO", 1),
        col("DOTREDUZIDO", T::Inteiro),    col("DOTNUMIDENT", T::Texto),     col("DOTTIPOORCAMENTO", T::Inteiro),
        col("DOTSTATUS", T::Texto),        col("DOTDATAABERTURA", T::InicioExercicio),
        fixo("DOTBLOQUEADA", 2),
    };
    e.antes = [](ContextoCopia &c) {
        // The settled sum is needed only with "liquidado", but the credits are loaded in both
        // cases, since ValorDotacao can use them with or without that option.
        if (c.opcoes.liquidado)
            lePorCodigo(c.anterior,
                        QStringLiteral("SELECT E.EMPDOTACAO, SUM(L.LIQVALOR) FROM EMPENHO E JOIN LIQUIDACAO L ON "
                                       "L.LIQEMPENHO = E.EMPCOD WHERE EXTRACT(MONTH FROM L.LIQDATA) <= :M GROUP BY "
                                       "E.EMPDOTACAO"),
                        c.opcoes.numeroMes(), c.somas.liquidado);
        leCreditos(c, false);
    };
    // Leaves the appropriation's code for step 23, which accepts by-source rows of these codes
    // only.
    e.inserida = [](const platform::Query &l, ContextoCopia &c) {
        c.somas.dotacoes.insert(l.integer(QStringLiteral("DOTREDUZIDO")));
    };
    e.linhaDeErro = [](const platform::Query &l, const QString &erro) {
        QStringList r;
        if (contem(erro, "FK_DOTACOES_2"))
            r << l.text(QStringLiteral("DOTELEMENTO")) + QStringLiteral(" -  Natureza da Despesa não Importada");
        if (contem(erro, "FK_DOTACOES_1"))
            r << l.text(QStringLiteral("DOTNUMEROPROJETO")) + QStringLiteral(" -  Projeto/Atividade não Importado");
        return r;
    };
    return e;
}

EtapaCopia dotacoesPorFonte()
{
    EtapaCopia e;
    e.numero = 23;
    e.tabela = QStringLiteral("DOTACOESPORFONTE");
    // DOTTIPOCREDITO is taken from the appropriation through the join, because ValorDotacaoFonte
    // needs it to decide whether credits count.
    e.fonte = QStringLiteral(
        "SELECT D.DOTTIPOCREDITO, F.* FROM DOTACOES D, DOTACOESPORFONTE F  where DOTREDUZIDO=DPFREDUZIDO");
    e.consultaTotal = QStringLiteral("SELECT COUNT(*) FROM DOTACOESPORFONTE");
    e.colunas = {
        col("DPFNUMEROPROJETO", T::Texto), col("DPFELEMENTO", T::Texto), col("DPFCODFONTE", T::Texto),
        calculada("DPFVALOR",
                  [](const platform::Query &l, const ContextoCopia &c) {
                      // Settlements and credits are matched by appropriation and source together,
                      // since one appropriation can have several sources.
                      const Chave k{l.integer(QStringLiteral("DPFREDUZIDO")), l.text(QStringLiteral("DPFCODFONTE"))};
                      return comoVariante(ValorDotacaoFonte(dinheiro(l, "DPFVALOR"), soma(c.somas.liquidadoFonte, k),
                                                            creditosFonte(c.somas, k),
                                                            int(l.integer(QStringLiteral("DOTTIPOCREDITO"))), c.opcoes));
                  }),
        col("DPFFONTE", T::Texto),         col("DPFREDUZIDO", T::Inteiro), col("DPFNUMIDENT", T::Texto),
        col("DPFDATA", T::InicioExercicio),
    };
    e.antes = [](ContextoCopia &c) {
        if (c.opcoes.liquidado)
            lePorFonte(c.anterior,
                       QStringLiteral("SELECT E.EMPDOTACAO, E.EMPFONTERECURSO, SUM(L.LIQVALOR) FROM EMPENHO E JOIN "
                                      "LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD WHERE EXTRACT(MONTH FROM L.LIQDATA) <= :M "
                                      "GROUP BY E.EMPDOTACAO, E.EMPFONTERECURSO"),
                       c.opcoes.numeroMes(), c.somas.liquidadoFonte);
        leCreditos(c, true);
    };
    // Only the rows of appropriations this run copied: the others would be orphans.
    e.insereSe = [](const platform::Query &l, const ContextoCopia &c) {
        // This step has no unit filter or credit type condition of its own: the set carries over
        // the choice made in step 22. If that step did not run with the same context, the set is
        // empty and no row passes.
        return c.somas.dotacoes.count(l.integer(QStringLiteral("DPFREDUZIDO"))) > 0;
    };
    e.linhaDeErro = [](const platform::Query &l, const QString &erro) {
        if (!contem(erro, "FK_DOTACOESPORFONTE_2"))
            return QStringList();
        return QStringList{l.text(QStringLiteral("DPFCODFONTE")) + QStringLiteral(" -  Fonte não Importada")};
    };
    return e;
}

// Half to even to a whole number of ten-thousandth units.
std::int64_t inteiroParDe(std::int64_t unidades)
{
    // Division truncates toward zero and the remainder keeps the sign, hence the two branches
    // below. With 10000 units to the whole, 25000 stays at 2 because 2 is even, 35000 goes up to 4
    // and -35000 goes down to -4.
    std::int64_t inteiro = unidades / Escala;
    const std::int64_t resto = unidades % Escala;
    const std::int64_t metade = Escala / 2;
    if (resto > metade || (resto == metade && inteiro % 2 != 0))
        ++inteiro;
    else if (resto < -metade || (resto == -metade && inteiro % 2 != 0))
        --inteiro;
    return inteiro;
}

} // namespace

// Projects an amount gathered up to a month onto the whole year: 1000 by April becomes 1000 * 12 /
// 4 = 3000, and month 12 leaves it unchanged. Multiplying before dividing keeps the precision;
// what remains below one unit is dropped.
Currency Anualiza(Currency valor, int mes)
{
    // Also keeps a month of 0 from reaching the division below.
    if (mes < 1 || mes > 12)
        throw ConversionError(QStringLiteral("'%1' não é um mês válido").arg(mes));
    return Currency::fromUnits(valor.units() * 12 / mes);
}

// Drops the decimals without rounding, toward zero: 1234.99 becomes 1234 and -1.50 becomes -1.
Currency Corta(Currency valor)
{
    return Currency::fromUnits(valor.units() / Escala * Escala);
}

// Both factors carry the scale, so the product is divided by it once, and by 100 for the
// percentage. 10 percent of 200 is 2000000 * 100000 / 1000000 = 200000 units, which is 20.
Currency Percentual(Currency valor, Currency p)
{
    return Currency::fromUnits(valor.units() * p.units() / (100 * Escala));
}

// With "arrecadado" the projection replaces the forecast even when nothing was collected, which
// gives zero. The decimals are kept.
Currency PrevisaoReceita(Currency previsao, Currency arrecadado, const OpcoesCopia &o)
{
    return o.arrecadado ? Anualiza(arrecadado, o.numeroMes()) : previsao;
}

// With "informar", a source without receipts keeps its old forecast and is not set to zero.
// Decimals survive only with "orcamentoOriginal": 500.75 collected by June gives 1001.50, stored
// as 1001 without that option.
Currency PrevisaoFonte(Currency previsao, Currency arrecadado, const OpcoesCopia &o)
{
    Currency v = previsao;
    if (o.arrecadado)
        v = arrecadado.isZero() && o.informar ? previsao : Anualiza(arrecadado, o.numeroMes());
    return o.orcamentoOriginal ? v : Corta(v);
}

// With "liquidado" the value is the projected settlement. If that is zero and "informar" is set,
// it is a percentage of the old value with the credits applied: 1000 at 10 percent, 30 annulled
// and 50 supplemented, gives 100 - 30 + 50 = 120. Without "informar" it stays zero.
Currency ValorDotacao(Currency valor, Currency liquidado, const CreditosDotacao &c, int tipoCredito, const OpcoesCopia &o)
{
    Currency v;
    if (o.liquidado) {
        v = Anualiza(liquidado, o.numeroMes());
        if (v.isZero() && o.informar)
            v = Percentual(valor, Currency::fromString(o.percentualSemMovimento)) - c.anulado + c.suplementado;
    } else {
        v = valor;
        // Credits change the stored value when the option asks for them, and for credit types
        // above 1 even when it does not.
        if (o.suplementacoes || tipoCredito > 1)
            v = v - c.anulado + c.suplementado;
    }
    return o.orcamentoOriginal ? v : Corta(v);
}

Currency ValorDotacaoFonte(Currency valor, Currency liquidado, const CreditosDotacao &c, int tipoCredito,
                           const OpcoesCopia &o)
{
    const auto corrigido = [&](Currency v) { return v - c.anulado + c.suplementado + c.debitado - c.creditado; };
    const auto corte = [&](Currency v) { return o.orcamentoOriginal ? v : Corta(v); };
    if (o.liquidado) {
        Currency v = Anualiza(liquidado, o.numeroMes());
        if (v.isZero() && o.informar) {
            v = Percentual(valor, Currency::fromString(o.percentualSemMovimento));
            if (v.isZero())
                v = corrigido(v);
        }
        return corte(v);
    }
    // Unlike the whole appropriation, a source of credit type above 1 has its credits counted only
    // when "creditosEspeciais" is on as well, unless "suplementacoes" already asks for them.
    if (o.suplementacoes || (o.creditosEspeciais && tipoCredito > 1))
        return corte(corrigido(valor));
    return valor;
}

// Returns the message of the first problem found, or an empty text when the options can be used.
// It belongs before the copy: the value functions convert the same texts and throw on a bad month
// or percentage in the middle of a run.
QString ConfereOpcoes(const OpcoesCopia &o)
{
    // Only these two options project amounts over the year, so the month may stay blank without
    // them.
    if (o.liquidado || o.arrecadado) {
        bool ok = false;
        const int m = o.mes.trimmed().toInt(&ok);
        if (!ok || m < 1 || m > 12)
            return QStringLiteral("Informe no campo Mês um número de 1 a 12.");
    }
    // The conversion is made only to see whether it throws. The separate test refuses a blank
    // text, whatever the conversion makes of it.
    const auto numero = [](const QString &texto) {
        try {
            Currency::fromString(texto.trimmed());
            return !texto.trimmed().isEmpty();
        } catch (const ConversionError &) {
            return false;
        }
    };
    // This percentage is used only for settled values with "informar", so a blank or bad text is
    // accepted in the other cases.
    if (o.liquidado && o.informar && !numero(o.percentualSemMovimento))
        return QStringLiteral("Informe o percentual do valor inicial para as classificações sem movimento.");
    if (o.incremento && !numero(o.percentualIncremento))
        return QStringLiteral("Informe o percentual do incremento.");
    return {};
}

// The order follows the references between tables: revenues before their sources, natures and
// programmes before what uses them, projects before appropriations, and appropriations before
// their sources. Moving a step ahead of one it depends on would bring foreign key refusals or, for
// step 23, no rows.
void AcrescentaEtapasOrcamento(std::vector<EtapaCopia> &etapas)
{
    etapas.push_back(receitas());
    etapas.push_back(previsoesPorFonte());
    etapas.push_back(naturezasDespesa());
    etapas.push_back(programas());
    etapas.push_back(projetos());
    etapas.push_back(dotacoes());
    etapas.push_back(dotacoesPorFonte());
}

// Rounds to the largest power of ten, up to 10^nivel, that the value exceeds. With nivel 3, 2600
// becomes 3000, 2500 becomes 2000 (half to even), and 85 is rounded to tens and becomes 80. Values
// of 10 or less come back unchanged, decimals included.
Currency Arredonda(Currency valor, int nivel, bool peloValorAbsoluto)
{
    // Only the choice of the power uses the absolute value; the rounding keeps the sign. With
    // nivel 3, -2600 becomes -3000 when the flag is on and stays -2600 when it is off, since a
    // negative value exceeds no power.
    const Currency teste = peloValorAbsoluto && valor.units() < 0 ? -valor : valor;
    std::int64_t potencia = 1;
    for (int j = 0; j < nivel; ++j)
        potencia *= 10;
    // The comparison is strict: exactly 1000 is not above 1000, so it is rounded to hundreds and
    // stays 1000. The power shrinks together with j and ends at 10.
    for (int j = nivel; j >= 1; --j, potencia /= 10)
        if (teste > Currency::fromInteger(potencia))
            return Currency::fromInteger(inteiroParDe(valor.units() / potencia) * potencia);
    return valor;
}

// Applies the increment first and the rounding second, so that the rounding sees the raised
// values. It neither opens nor commits a transaction: if a statement fails, the updates already
// made are left to the caller to undo.
void AjustaValores(ContextoCopia &c)
{
    platform::Database &db = c.atual;
    if (c.opcoes.incremento) {
        const Currency p = Currency::fromString(c.opcoes.percentualIncremento.trimmed());
        // 7.5 percent is 75000 units; divided by 100 that is 750, or 0.0750, and the factor is
        // 1.0750. The factor has four decimals, so digits of the percentage after the second are
        // dropped.
        const Currency fator = Currency::fromInteger(1) + Currency::fromUnits(p.units() / 100);
        // Totals and by-source values are raised by the same factor, each in its own table. The
        // statements have no WHERE, so they also reach rows that were there before the copy.
        for (const char *comando : {"UPDATE PREVISAOFONTERECEITA SET PREVALOR = PREVALOR * :FATOR",
                                    "UPDATE DOTACOESPORFONTE SET DPFVALOR = DPFVALOR * :FATOR",
                                    "UPDATE ORCAMENTORECEITA SET ORCPREVISAO = ORCPREVISAO * :FATOR",
                                    "UPDATE DOTACOES SET DOTVALOR = DOTVALOR * :FATOR"}) {
            platform::Query q = db.query(QString::fromLatin1(comando));
            q.bind(QStringLiteral("FATOR"), fator).exec();
        }
    }
    // A level of 0 or less means no rounding, the same as the option being off.
    if (!c.opcoes.arredondamento || c.opcoes.nivelArredondamento <= 0)
        return;
    const int nivel = c.opcoes.nivelArredondamento;
    {
        // The new values are gathered before the first update, so the query is not still reading
        // the table while its rows change.
        std::vector<std::tuple<QVariant, QVariant, Currency>> novos;
        platform::Query q = db.query(QStringLiteral(
            "SELECT PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR FROM PREVISAOFONTERECEITA WHERE PREVALOR <> 0"));
        q.exec();
        while (q.next())
            novos.emplace_back(q.value(0), q.value(1), Arredonda(q.money(2), nivel, true));
        // IS NOT DISTINCT FROM also matches a null nature or source, which an ordinary equals sign
        // would never find.
        platform::Query grava = db.query(
            QStringLiteral("UPDATE PREVISAOFONTERECEITA SET PREVALOR = :V WHERE PRENATUREZARECEITA IS NOT DISTINCT FROM "
                           ":N AND PREFONTERECURSO IS NOT DISTINCT FROM :F"));
        for (const auto &[natureza, fonte, valor] : novos)
            grava.bind(QStringLiteral("V"), valor).bind(QStringLiteral("N"), natureza).bind(QStringLiteral("F"), fonte).exec();
    }
    {
        std::vector<std::tuple<QVariant, QVariant, Currency>> novos;
        platform::Query q =
            db.query(QStringLiteral("SELECT DPFREDUZIDO, DPFCODFONTE, DPFVALOR FROM DOTACOESPORFONTE"));
        q.exec();
        // Rounded without the absolute value, so a negative by-source value is written back as it
        // was.
        while (q.next())
            novos.emplace_back(q.value(0), q.value(1), Arredonda(q.money(2), nivel, false));
        platform::Query grava = db.query(
            QStringLiteral("UPDATE DOTACOESPORFONTE SET DPFVALOR = :V WHERE DPFREDUZIDO IS NOT DISTINCT FROM :R AND "
                           "DPFCODFONTE IS NOT DISTINCT FROM :F"));
        for (const auto &[reduzido, fonte, valor] : novos)
            grava.bind(QStringLiteral("V"), valor).bind(QStringLiteral("R"), reduzido).bind(QStringLiteral("F"), fonte).exec();
    }
}

// Appropriations with the same element and classification are numbered by DOTREDUZIDO and the
// lowest is kept. Of 10, 14 and 21 alike, 14 and 21 are candidates, but one with a commitment, a
// credit or a transfer stays. Returns the removed codes in ascending order.
std::vector<qint64> ExcluiDotacoesDuplicadas(platform::Database &atual, ProgressoCopia *progresso)
{
    std::vector<qint64> excluir;
    platform::Query q = atual.query(QStringLiteral(
        "SELECT X.DOTREDUZIDO FROM (SELECT DOTREDUZIDO, ROW_NUMBER() OVER (PARTITION BY DOTELEMENTO, DOTCODORGAO, "
        "DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO "
        "ORDER BY DOTREDUZIDO) AS N FROM DOTACOES) X WHERE X.N > 1 "
        "AND NOT EXISTS (SELECT 1 FROM EMPENHO E WHERE E.EMPDOTACAO = X.DOTREDUZIDO) "
        "AND NOT EXISTS (SELECT 1 FROM CREDITOADICIONALDETALHE C WHERE C.CADDOTACAO = X.DOTREDUZIDO) "
        "AND NOT EXISTS (SELECT 1 FROM DOTACOESFONTETRANSFERENCIA T WHERE T.DFTDOTACAO = X.DOTREDUZIDO) "
        "ORDER BY X.DOTREDUZIDO"));
    q.exec();
    while (q.next())
        excluir.push_back(q.integer(QStringLiteral("DOTREDUZIDO")));
    // The by-source rows are deleted before their appropriation, so that none is left pointing to
    // a code that no longer exists.
    platform::Query fontes = atual.query(QStringLiteral("DELETE FROM DOTACOESPORFONTE WHERE DPFREDUZIDO = :R"));
    platform::Query dotacao = atual.query(QStringLiteral("DELETE FROM DOTACOES WHERE DOTREDUZIDO = :R"));
    int feitas = 0;
    for (qint64 r : excluir) {
        fontes.bind(QStringLiteral("R"), r).exec();
        dotacao.bind(QStringLiteral("R"), r).exec();
        // The percentage reaches 100 at the last deletion: with three codes it reports 33, 66 and
        // 100. The division is reached only inside the loop, when the list is not empty.
        if (progresso)
            progresso->linha(++feitas * 100 / int(excluir.size()));
    }
    return excluir;
}

// The report line for one code returned by ExcluiDotacoesDuplicadas.
QString LinhaDotacaoDuplicadaExcluida(qint64 reduzido)
{
    return QString::number(reduzido) + QStringLiteral(" - Dotação Excluída por Classificação Duplicada");
}

} // namespace imports
