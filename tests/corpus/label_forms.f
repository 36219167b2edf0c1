C     LABELS IN EVERY POSITION OF COLUMNS 1-5, WITH LEADING ZEROS, ON
C     CONTINUED STATEMENTS, ON END IF, AND A ZERO IN COLUMN 6.
      SUBROUTINE LABELS2(X,N,NPOS,NNEG)
      INTEGER N,NPOS,NNEG,I
      REAL X(N)
      NPOS=0
      NNEG=0
      DO 00010 I=1,N
         IF(X(I).EQ.0.0) GO TO 10
         IF(X(I).GT.0.0) THEN
            NPOS=NPOS+1
            IF(X(I).GT.1.0E6) GO TO 100
            X(I)=X(I)*
     &           2.0
         ELSE
            NNEG=NNEG+1
  100    END IF
10    CONTINUE
      DO 20 I=1,N
    1    IF(X(I).LT.-1.E+3) X(I)=-1.D+3
  2      IF(X(I).GT..5E-3) THEN
            X(I)=0.0
  200    END IF
   20 CONTINUE
     0NPOS=NPOS
 3000 NNEG=NNEG
     &    +0
      END
