/*
 * Changes the current budget database in bulk: empties it, renumbers its projects and activities,
 * rebuilds by-source rows and brings procurement data from the previous exercise. Each tool writes
 * inside one platform::inTransaction call, and a closing message, where there is one, comes after
 * that call. The copies between exercises read from one connection and write to the other, and
 * they pass over a refused row rather than end the run.
 */
#include "imports/FerramentasCopia.h"

#include "imports/CopiaOrcamento.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <vector>

namespace imports {

namespace {

void aviso(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Aviso"), texto, platform::PromptIcon::Information);
}

QString tresDigitos(int n)
{
    // Filled with zeros to a width of three: 7 gives "007" and 42 gives "042".
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

struct Entidade {
    int exercicio = 0;
    QString cidade;
};

Entidade primeira(platform::Database &db)
{
    // The row with the lowest ENTCOD counts. An empty table leaves the exercise 0 and no city, and
    // CopiaHistoricoLicitacoes compares these like any other values.
    platform::Query q = db.query(QStringLiteral("SELECT ENTEXERCICIO, ENTCIDADE FROM ENTIDADE ORDER BY ENTCOD"));
    q.exec();
    Entidade e;
    if (q.next()) {
        e.exercicio = int(q.integer(QStringLiteral("ENTEXERCICIO")));
        e.cidade = q.text(QStringLiteral("ENTCIDADE"));
    }
    return e;
}

// One SIM table of the previous exercise into the current one: the rows whose
// document type has three characters, the listed columns and fixed values.
struct CopiaSim {
    QString tabela, rotulo, passo;
    // Two places have a fixed meaning for copiaSim: the first column is the document type it
    // tests, and the fourth is the value shown when a row fails, so a table with avisaFalhas needs
    // at least four columns.
    QStringList colunas;                  // copied as stored
    std::vector<std::pair<QString, QVariant>> fixos;
    bool avisaFalhas = false;             // a refusal other than a key shows the fourth value and the error
};

void copiaSim(platform::Database &atual, platform::Database &anterior, const CopiaSim &c, ProgressoCopia *progresso)
{
    if (progresso) {
        progresso->rotulo(c.rotulo);
        progresso->tabela(c.tabela);
    }
    // Each name serves both as column and as parameter, so the statement follows from the lists:
    // columns A and B with a fixed F give (A, B, F) VALUES (:A, :B, :F).
    QStringList nomes = c.colunas, parametros;
    for (const auto &f : c.fixos)
        nomes << f.first;
    for (const QString &n : nomes)
        parametros << QLatin1Char(':') + n;
    platform::Query insere = atual.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(c.tabela, nomes.join(QStringLiteral(", ")),
                                                  parametros.join(QStringLiteral(", "))));
    // The count includes the rows skipped below, so the percentage ends at 100. An empty table
    // yields no row, and the division by total is not reached.
    const int total = anterior.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabela)).toInt();
    platform::Query linha = anterior.query(QStringLiteral("SELECT * FROM %1").arg(c.tabela));
    linha.exec();
    const QString tipo = c.colunas.front();
    int feitas = 0;
    while (linha.next()) {
        ++feitas;
        if (progresso)
            progresso->linha(feitas * 100 / total);
        if (linha.text(tipo).size() != 3)
            continue;
        for (const QString &n : c.colunas)
            insere.bind(n, linha.value(n));
        for (const auto &[n, v] : c.fixos)
            insere.bind(n, v);
        // A refused row does not stop the copy. Key refusals are silent, so rows that an earlier
        // run already brought do not raise a message each; other refusals are shown only for
        // tables with avisaFalhas.
        try {
            insere.exec();
        } catch (const DatabaseError &erro) {
            if (c.avisaFalhas && !erro.message().contains(QLatin1String("FOREIGN KEY"))
                && !erro.message().contains(QLatin1String("PRIMARY")))
                aviso(linha.text(c.colunas.at(3)) + QLatin1Char('-') + erro.message());
        }
    }
}

} // namespace

void LimpaBanco(platform::Database &atual)
{
    // Detail tables stand before the tables they refer to, for instance by-source rows before
    // appropriations and projects before programmes. The deletes run in this order, because a
    // foreign key can refuse the emptying of a master that still has details. A table added here
    // belongs ahead of its masters.
    static const char *const tabelas[] = {
        "DOTACOESPORFONTE", "DOTACOES",          "PROJETOSATIVIDADES", "PROGRAMAS",       "SUBELEMENTODESPESA",
        "NATUREZADESPESA",  "PREVISAOFONTERECEITA", "FONTERECURSO",    "TIPOFONTERECURSO", "ORCAMENTORECEITA",
        "NATUREZARECEITA",  "HISTORICOPADRAO",   "PESSOA",             "RPPROJETOATIVIDADE", "RPUNIDADE",
        "UND_ORC_ORD",      "UND_ORC_UND_GES",   "UNIDADEGESTORA",     "UNIDADEORCAMENTARIA", "ORGAO",
        "UNIDADEADMINISTRATIVA",
    };
    // The deletes share one transaction, so a refusal part of the way does not leave some tables
    // empty and others full, and the message below is then not reached.
    platform::inTransaction(atual, [&] {
        for (const char *t : tabelas)
            atual.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    });
    aviso(QStringLiteral(" Operação concluída - banco vazio! "));
}

void RenumeraProjetos(platform::Database &atual)
{
    struct Projeto {
        QString antigo, novo, numero;
        QString codigo;
    };
    std::vector<Projeto> projetos;
    // The counter starts again for each type and the type leads the new ident: the third project
    // becomes "1003", the third activity "2003".
    for (const char *tipo : {"1", "2"}) {
        platform::Query q = atual.query(QStringLiteral(
            "SELECT PRJNUMIDENT, PRJNUMERO FROM PROJETOSATIVIDADES WHERE PRJTIPO = :T ORDER BY PRJCODIGO"));
        q.bind(QStringLiteral("T"), QString::fromLatin1(tipo)).exec();
        int n = 0;
        while (q.next()) {
            const QString nnn = tresDigitos(++n);
            const QString antigo = q.text(QStringLiteral("PRJNUMIDENT")), numero = q.text(QStringLiteral("PRJNUMERO"));
            // Four characters of the long number, from index 9 on, are replaced by type and new
            // number, and the rest is kept. For the first activity, "04122000120170000" splits
            // into "041220001", "2017" and "0000" and becomes "04122000120010000". The result is
            // cut to 49 characters.
            projetos.push_back({antigo, QString::fromLatin1(tipo) + nnn,
                                (numero.left(9) + QString::fromLatin1(tipo) + nnn + numero.mid(13)).left(49), nnn});
        }
    }
    platform::inTransaction(atual, [&] {
        // The appropriations and by-source rows are read before any change, so
        // a row is moved once even when a new number equals an old one.
        struct Linha {
            qint64 chave;
            QString ident;
        };
        const auto le = [&](const QString &sql) {
            std::vector<Linha> r;
            platform::Query q = atual.query(sql);
            q.exec();
            while (q.next())
                r.push_back({q.value(0).toLongLong(), q.value(1).toString()});
            return r;
        };
        const std::vector<Linha> dotacoes = le(QStringLiteral("SELECT DOTREDUZIDO, DOTNUMIDENT FROM DOTACOES"));
        const std::vector<Linha> fontes = le(QStringLiteral("SELECT DPFCOD, DPFNUMIDENT FROM DOTACOESPORFONTE"));
        // Two passes over the projects' keys: first out of the way, then the new ones.
        platform::Query provisorio = atual.query(
            QStringLiteral("UPDATE PROJETOSATIVIDADES SET PRJNUMIDENT = :TEMP WHERE PRJNUMIDENT = :ANTIGO"));
        // The index in "~0", "~1" is the project's place in the list, by which the second pass
        // finds it again. A direct change could clash: if the first project in code order holds
        // 1002 and the second 1001, turning 1002 into 1001 would meet the second one's key.
        for (std::size_t i = 0; i < projetos.size(); ++i)
            provisorio.bind(QStringLiteral("TEMP"), QStringLiteral("~%1").arg(i))
                .bind(QStringLiteral("ANTIGO"), projetos[i].antigo)
                .exec();
        platform::Query projeto = atual.query(QStringLiteral(
            "UPDATE PROJETOSATIVIDADES SET PRJCODIGO = :COD, PRJNUMIDENT = :NOVO, PRJNUMERO = :NUMERO "
            "WHERE PRJNUMIDENT = :TEMP"));
        platform::Query dotacao = atual.query(QStringLiteral(
            "UPDATE DOTACOES SET DOTCODPROJETO = :COD, DOTNUMIDENT = :NOVO, DOTNUMEROPROJETO = :NUMERO "
            "WHERE DOTREDUZIDO = :CHAVE"));
        platform::Query fonte =
            atual.query(QStringLiteral("UPDATE DOTACOESPORFONTE SET DPFNUMIDENT = :NOVO WHERE DPFCOD = :CHAVE"));
        for (std::size_t i = 0; i < projetos.size(); ++i) {
            const Projeto &p = projetos[i];
            projeto.bind(QStringLiteral("COD"), p.codigo)
                .bind(QStringLiteral("NOVO"), p.novo)
                .bind(QStringLiteral("NUMERO"), p.numero)
                .bind(QStringLiteral("TEMP"), QStringLiteral("~%1").arg(i))
                .exec();
            // The comparison is with the ident as it was read, and the update goes by the row's
            // own key. Appropriations whose ident matches no listed project keep their values.
            for (const Linha &d : dotacoes)
                if (d.ident == p.antigo)
                    dotacao.bind(QStringLiteral("COD"), p.codigo)
                        .bind(QStringLiteral("NOVO"), p.novo)
                        .bind(QStringLiteral("NUMERO"), p.numero)
                        .bind(QStringLiteral("CHAVE"), d.chave)
                        .exec();
            for (const Linha &f : fontes)
                if (f.ident == p.antigo)
                    fonte.bind(QStringLiteral("NOVO"), p.novo).bind(QStringLiteral("CHAVE"), f.chave).exec();
        }
    });
    aviso(QStringLiteral("Ok"));
}

void CopiaDatasLicitacoes(platform::Database &atual, platform::Database &anterior, ProgressoCopia *progresso)
{
    platform::inTransaction(atual, [&] {
        // The tenders are listed before the first update, so no read of the table is open while
        // its rows change, and the total for the percentage is known.
        std::vector<std::pair<qint64, QString>> licitacoes;
        platform::Query q = atual.query(QStringLiteral("SELECT LICCOD, LICNUMERO FROM LICITACAO"));
        q.exec();
        while (q.next())
            licitacoes.emplace_back(q.integer(QStringLiteral("LICCOD")), q.text(QStringLiteral("LICNUMERO")));
        platform::Query antiga = anterior.query(QStringLiteral(
            "SELECT FIRST 1 LICDATAAUTUACAO, LICRESPHOMO, LICABERTURAPROP FROM LICITACAO WHERE LICNUMERO = :N"));
        platform::Query grava = atual.query(QStringLiteral(
            "UPDATE LICITACAO SET LICDATAAUTUACAO = :D, LICRESPHOMO = :R, LICABERTURAPROP = :A WHERE LICCOD = :C"));
        int feitas = 0;
        for (const auto &[cod, numero] : licitacoes) {
            // The tender's number links the two databases; LICCOD is used only to write in the
            // current one. A number not found leaves the tender as it is, and when several share a
            // number one of them is taken.
            antiga.bind(QStringLiteral("N"), numero).exec();
            if (antiga.next()) {
                // A refused update costs only this tender's data; the loop and its percentage go
                // on.
                try {
                    grava.bind(QStringLiteral("D"), antiga.value(QStringLiteral("LICDATAAUTUACAO")))
                        .bind(QStringLiteral("R"), antiga.value(QStringLiteral("LICRESPHOMO")))
                        .bind(QStringLiteral("A"), antiga.value(QStringLiteral("LICABERTURAPROP")))
                        .bind(QStringLiteral("C"), cod)
                        .exec();
                } catch (const DatabaseError &) {
                }
            }
            if (progresso)
                progresso->linha(++feitas * 100 / int(licitacoes.size()));
        }
    });
}

void RefazDotacoesPorFonte(platform::Database &atual)
{
    platform::inTransaction(atual, [&] {
        // All existing by-source rows go, including an appropriation's split over several sources.
        // The row rebuilt below carries the whole DOTVALOR under '0101': a split of 600 and 400
        // becomes one row of 1000 when the appropriation holds 1000.
        atual.exec(QStringLiteral("DELETE FROM DOTACOESPORFONTE"));
        platform::Query dotacoes = atual.query(QStringLiteral(
            "SELECT DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, DOTREDUZIDO, DOTNUMIDENT FROM DOTACOES ORDER BY DOTREDUZIDO"));
        platform::Query insere = atual.query(QStringLiteral(
            "INSERT INTO DOTACOESPORFONTE (DPFNUMEROPROJETO, DPFELEMENTO, DPFCODFONTE, DPFVALOR, DPFFONTE, DPFREDUZIDO, "
            "DPFNUMIDENT) VALUES (:PROJETO, :ELEMENTO, '0101', :VALOR, 'Recursos Próprios', :REDUZIDO, :IDENT)"));
        dotacoes.exec();
        while (dotacoes.next()) {
            // An appropriation whose row is refused stays without a by-source row, and the others
            // are still built.
            try {
                insere.bind(QStringLiteral("PROJETO"), dotacoes.value(QStringLiteral("DOTNUMEROPROJETO")))
                    .bind(QStringLiteral("ELEMENTO"), dotacoes.value(QStringLiteral("DOTELEMENTO")))
                    .bind(QStringLiteral("VALOR"), dotacoes.money(QStringLiteral("DOTVALOR")))
                    .bind(QStringLiteral("REDUZIDO"), dotacoes.value(QStringLiteral("DOTREDUZIDO")))
                    .bind(QStringLiteral("IDENT"), dotacoes.value(QStringLiteral("DOTNUMIDENT")))
                    .exec();
            } catch (const DatabaseError &) {
            }
        }
    });
    aviso(QStringLiteral("ok"));
}

void CopiaHistoricoLicitacoes(platform::Database &atual, platform::Database &anterior, ProgressoCopia *progresso)
{
    const Entidade agora = primeira(atual), antes = primeira(anterior);
    // Only an earlier exercise can be the source. A current database without a row in ENTIDADE
    // counts as exercise 0 and stops here as well.
    if (antes.exercicio >= agora.exercicio) {
        aviso(QStringLiteral("Exercício do banco informado (%1) é igual ou posterior ao atual (%2)")
                  .arg(antes.exercicio)
                  .arg(agora.exercicio));
        return;
    }
    // The questions ask whether to cancel, so a yes, returned as true, leaves the tool. Nothing
    // has been written by then.
    const auto cancela = [](const QString &texto) {
        return platform::prompt().question(QStringLiteral("Confirmação"), texto, false);
    };
    if (antes.cidade != agora.cidade
        && cancela(QStringLiteral("Município do banco informado (%1) é diferente do atual (%2). Cancela Importação?")
                       .arg(antes.cidade, agora.cidade)))
        return;
    // From 2009 into 2010 no question comes; from 2008 into 2010 the difference is 2 and the user
    // is asked. An informed database without a row in ENTIDADE has exercise 0 and so leads to the
    // question too.
    if (agora.exercicio - antes.exercicio > 1
        && cancela(QStringLiteral("Exercício do banco informado (%1) não é imediatamente anterior ao atual (%2). "
                                  "Cancela Importação?")
                       .arg(antes.exercicio)
                       .arg(agora.exercicio)))
        return;
    // Each entry fills CopiaSim in the order of its fields: table, label, step, copied columns,
    // fixed values, failure messages. For the contracts, the columns from
    // CO_DATA_CONTRATO_ORIGINAL on are not read from the previous exercise; they get the same
    // value in each row.
    const std::vector<CopiaSim> passos = {
        {QStringLiteral("SIM_CL503"), QStringLiteral("COMISSAO CL-503"), QStringLiteral("1/3"),
         {QStringLiteral("CL_TIPO_DOCUMENTO"), QStringLiteral("CL_CODIGO_MUNICIPIO"), QStringLiteral("CL_CPF_GESTOR"),
          QStringLiteral("CL_DATA_CRIACAO"), QStringLiteral("CL_SEQ_COMISSAO"), QStringLiteral("CL_PORTARIA_CRIA"),
          QStringLiteral("CL_TIPO"), QStringLiteral("CL_DATA_EXTINCAO"), QStringLiteral("CL_COMPETENCIA")},
         {},
         true},
        {QStringLiteral("SIM_LI501"), QStringLiteral("Licitação LI-501"), QStringLiteral("2/3"),
         {QStringLiteral("LI_TIPO_DOCUMENTO"), QStringLiteral("LI_CODIGO_MUNICIPIO"), QStringLiteral("LI_DATA_PROCESSO"),
          QStringLiteral("LI_NUMERO"), QStringLiteral("LI_HORA"), QStringLiteral("LI_DATA_ABERTURA"),
          QStringLiteral("LI_MODALIDADE"), QStringLiteral("LI_TIPO"), QStringLiteral("LI_OBJETO")},
         {},
         true},
        {QStringLiteral("SIM_CO511"), QStringLiteral("Contratos CO-511"), QStringLiteral("3/3"),
         {QStringLiteral("CO_TIPO_DOCUMENTO"), QStringLiteral("CO_CODIGO_MUNICIPIO"), QStringLiteral("CO_CPF_GESTOR"),
          QStringLiteral("CO_NUM_CONTRATO"), QStringLiteral("CO_DATA_CONTRATO"), QStringLiteral("CO_TIPO"),
          QStringLiteral("CO_MODALIDADE"), QStringLiteral("CO_NUM_ORIGINAL"), QStringLiteral("CO_COMPETENCIA")},
         {{QStringLiteral("CO_DATA_CONTRATO_ORIGINAL"), 0},
          {QStringLiteral("CO_DATA_INICIO_VIGENCIA"), 0},
          {QStringLiteral("CO_DATA_FIM_VIGENCIA"), 0},
          {QStringLiteral("CO_DATA_INICIO_OBRA"), 0},
          {QStringLiteral("CO_DATA_FIM_OBRA"), 0},
          {QStringLiteral("CO_OBJETO"), QStringLiteral(" ")},
          {QStringLiteral("CO_VALOR_TOTAL"), 0},
          {QStringLiteral("CO_TIPO_OBRA"), QStringLiteral("")},
          {QStringLiteral("CO_NUMERO_OBRA"), QStringLiteral("")}},
         false},
    };
    // The three tables go in one transaction. Rows refused by the database are dealt with inside
    // copiaSim, so they do not undo the tables already copied.
    platform::inTransaction(atual, [&] {
        int n = 0;
        for (const CopiaSim &p : passos) {
            copiaSim(atual, anterior, p, progresso);
            // The increment is done before the choice, so the steps report 33, 66 and 100; n * 33
            // alone would end at 99.
            if (progresso)
                progresso->etapa(p.passo, ++n == 3 ? 100 : n * 33);
            // The test looks at the previous exercise's table, not at what was stored: if it has
            // rows and all were skipped or refused, no message comes.
            if (p.tabela == QLatin1String("SIM_LI501")
                && !anterior.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_LI501")))
                aviso(QStringLiteral("Nenhum registro de Licitação Importado. Arquivo não contém dados"));
        }
    });
    aviso(QStringLiteral("Dados Inseridos."));
}

}
