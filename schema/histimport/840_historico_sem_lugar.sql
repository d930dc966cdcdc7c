-- The source rows a load of an exercise's balances could not place in the
-- history (no nature, no date), one line per kind as the load listed them,
-- kept with the history for the conference reports: RECEITA 1 for the revenue
-- report's, 0 for the expense report's. The next load of the exercise's
-- balances replaces them. A database made before this table has it made by
-- the program's first load.
CREATE TABLE HISTORICO_SEM_LUGAR (
    EXERCICIO VARCHAR(20) NOT NULL,
    RECEITA   SMALLINT NOT NULL,
    ORDEM     INTEGER NOT NULL,
    LINHA     VARCHAR(250) NOT NULL,
    CONSTRAINT PK_HISTORICO_SEM_LUGAR PRIMARY KEY (EXERCICIO, RECEITA, ORDEM)
);
