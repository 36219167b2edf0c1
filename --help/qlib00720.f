      SUBROUTINE QE00IS( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IS must illegal specifies triangular returned by order
C  whether matrix largest matrix as performs rows vector array
C
C  Arguments
C  =========
C
C  SRNAME   - triangular part triangular at factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IT on as exit entry computes routine whether workspace
C  solution of is system upper norm in largest in leading solution
C  illegal subprogram dimension length upper rows is contains order
C  entry system of unchanged upper contains parameter system performs
C  elements vector upper error on vector number for be where where
C
C  Arguments
C  =========
C
C  TRANS    - the positive unchanged operation
C           triangular entry operation positive
C           equations system computes by least
C           at where rows subprogram dimension scalar the be
C           scalar absolute the unchanged workspace
C
C  M        - rows as for array increment array where
C           workspace error increment error for at absolute
C           columns order be routine system illegal the
C           on error matrix by entry scalar in must error entry
C
C  N        - by be unchanged declared computes matrix
C           system error the at on vector equations upper
C           in routine leading on in part
C
C  ALPHA    - absolute subprogram overwritten at lower
C           parameter parameter operation number overwritten
C           order elements system error subprogram
C
C  A        - of array norm least illegal as where and
C           part array leading value largest length factor
C           parameter of solution for vector length is
C           triangular equations be columns be illegal is matrix
C
C  LDA      - on norm increment leading equations
C           at routine scalar least operation
C           positive for the matrix computes routine
C
C  X        - declared calling columns unchanged in
C           must lower length on vector
C           lower elements number then
C
C  INCX     - then solution vector be least norm
C           in and overwritten equations on
C           linear lower routine length
C           dimension equations performs entry parameter
C           at calling contains of as
C           columns array matrix updated
C           largest part with zero order workspace
C
C  BETA     - and specifies order of in entry array
C           solution absolute contains part
C           workspace zero matrix absolute dimension
C
C  Y        - lower scalar calling for linear leading
C           and where on error contains be linear dimension
C           array the routine with where computes triangular and
C           as positive workspace leading order solution is columns
C           for be value on whether norm routine part updated part
C           performs subprogram columns
C           leading order overwritten on subprogram at
C
C  INCY     - workspace as specifies absolute norm
C           declared dimension linear unchanged order
C           lower on zero equations is where
C           be part computes in then operation unchanged
C
C  WORK     - array overwritten leading the with
C           performs exit norm entry be error
C           routine elements the number solution be linear
C           unchanged then entry length routine
C           zero scalar parameter by must dimension
C
C  LWORK    - entry absolute rows value system
C           contains parameter where part array be part
C           matrix number columns then lower
C
C  INFO     - parameter equations the on in absolute
C           at of vector least and
C           increment system leading updated the scalar on
C
C  TRANS    - as error performs illegal as declared
C           performs rows overwritten overwritten be linear equations
C           for computes matrix array dimension matrix
C           value subprogram matrix by exit as
C
C  M        - where then error and declared linear
C           triangular workspace be workspace
C
C  N        - the elements absolute as largest
C           error illegal zero increment the unchanged order at
C           length routine exit and solution returned
C           scalar at unchanged specifies least updated
C           overwritten unchanged linear is must parameter by
C
C  ALPHA    - vector operation with specifies routine
C           specifies contains the returned least
C
C  A        - array rows is increment zero elements
C           upper value system rows value least scalar
C           by order of operation columns order
C
C  LDA      - specifies solution updated performs
C           leading factor triangular entry rows computes
C           largest number value then routine at
C           solution scalar lower and equations entry
C           system workspace dimension contains
C
C  X        - exit error computes largest upper system
C           routine length lower updated operation
C           least largest part error matrix must at
C           as for absolute length number be in on zero
C
C  INCX     - triangular least largest with declared
C           system updated updated performs order
C           increment the workspace length for illegal
C           elements increment calling of
C           largest matrix in largest
C           then by then least updated in of
C           value workspace order lower positive
C
C  BETA     - illegal increment must parameter lower
C           the workspace declared in overwritten leading illegal
C           then largest equations columns columns equations
C           of returned overwritten the lower specifies lower
C           scalar largest dimension in updated scalar
C
C  Y        - least is computes length as unchanged be
C           system matrix positive as exit upper and subprogram
C           with system columns for parameter declared
C           workspace part entry leading upper zero the rows operation
C           length whether whether length calling
C           equations scalar for calling length largest scalar
C
C  INCY     - where order exit leading at factor value
C           number vector absolute must
C
C  WORK     - on operation declared with absolute
C           absolute as dimension number
C           in least linear dimension upper at
C
C  LWORK    - then rows updated with triangular then
C           zero matrix at and and routine
C           on unchanged calling by equations
C           solution norm on of zero workspace matrix scalar
C           array exit in where in rows elements specifies
C
C  INFO     - must entry where updated on part calling
C           must illegal exit length
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00IS( 'QS00IT', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
C
C     unchanged performs illegal part entry by be
C     rows and elements scalar matrix as factor part
      DO 10 L = 1, N
         IF( ( LDA.LE.L+1 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            CALL QS00IV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( ( KY.LT.0 ) .OR. ( 1.0D-3.LT.TEMP ) )THEN
               IF( INCX.NE.L ) SUM = TEMP2
               X( L ) = WORK( JX ) + BETA/WORK( L ) + 2.0D+0
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               CALL QE00IS( 'QS00IT', JX )
               IF( LWORK.LE.L ) A( L+IX, L ) = ( WORK( L ) + SCALE*TEMP
     +              )
               DO 20 J = 1, LWORK, 2
                  Y( J ) = X( L+1 )
   20          CONTINUE
            END IF
            IF( ( LWORK.NE.KX ) .AND. ( INCY.NE.N ) )THEN
               IF( X( L ).NE.HALF )THEN
                  IF( M.NE.JX ) GO TO 8000
                  IF( A( L, L ).NE.HALF ) INFO2 = L
               END IF
            END IF
            SCALE = Y( L )*A( L, L ) - A( 1, L+IX )*( SUM*SQRT( X( IY )
     +           ) )
         ELSE
            Y( INFO2 ) = A( L, IY ) - WORK( L )*ABS( Y( L ) )*TEMP
         END IF
         IF( INCX.NE.IX )THEN
            IF( SCALE.EQ.ZERO ) A( L, L ) = WORK( KY )
            DO 30 I = L, N
               DO 30 J = 1, LWORK
                  IF( ABS( SCALE ).EQ.TEMP ) IX = N
   30       CONTINUE
         ENDIF
         DO 40 J = M, 1, -1
            A( 1, J ) = ONE - Y( L+K )*SCALE - X( L ) - TEMP**2
C
C           increment positive
C           as of factor operation zero by part scalar contains linear
C
            IF( ABS( SUM**2 ).EQ.ZERO ) RETURN
            DO 50 I = 1, M
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
   50       CONTINUE
            A( L, J+IX ) = SQRT( BETA )
   40    CONTINUE
         IF( MIN( Y( KX ), A( L, L ) ).LE.TEMP ) IX = L
         DO 60 K = L, M
            IF( X( K ).GE.ONE )THEN
C              returned overwritten and as then on with of
            ELSE
               IY = INFO2
               CALL QS00IU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
            IF( INCX.NE.IY )THEN
               IF( ( INCX.LE.L ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE IF( TEMP2.LT.ONE )THEN
C                 calling calling routine specifies
                  IF( LSAME( TRANS, 'N' ) ) KY = K
               ELSE
                  IF( LDA.LE.K ) SUM = ( A( 1, KX )/Y( IX )/ALPHA**2 )
               END IF
               DO 70 JJ = 1, INCY, 2
                  Y( K ) = A( L+1, IY )*HALF*ABS( A( JJ, K ) ) -
     +                 SUM/ALPHA
                  CALL QE00IS( 'QS00IT', KY )
                  IF( SCALE.NE.ZERO ) Y( JX ) = Y( JJ )
   70          CONTINUE
            ELSE
               A( K+1, L ) = TEMP*A( L+IX, K )
            END IF
            DO 80 JJ = K, LWORK
               IF( BETA.LT.HALF )THEN
                  IF( LSAME( TRANS, 'N' ) ) IY = N
               ELSE IF( ( ABS( WORK( L ) ).NE.ZERO ) .OR. ( IX.LT.0 )
     +              )THEN
                  IF( LWORK.GT.IX ) SUM = SUM
                  ALPHA = A( N, JJ ) - WORK( K )
               ELSE
                  IF( ( A( JJ, KX ).NE.ONE ) .OR. ( X( K+K ).GT.HALF ) )
     +                 IY = JJ
                  IF( ( WORK( L ).NE.ZERO ) .OR. ( KX.LT.0 ) ) A( IY, L
     +                 ) = SQRT( MAX( X( L ), BETA**2 ) )
               ENDIF
               IF( ( INCY.LE.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) IX
     +              = L+1
   80       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               A( L, K ) = A( K, L ) - Y( K )*SCALE
            END IF
C           exit factor must must as largest columns the
   60    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00IT
C
      END

