-- The works' asset classification is the nine digits of its accounting-plan
-- class, as the works return sends and checks it.
ALTER TABLE OBRAS ALTER COLUMN OBRCLASSIFICACAO TYPE VARCHAR(9);
ALTER TABLE SIM_OS901 ALTER COLUMN OS_CLAS_BEM TYPE VARCHAR(9);
