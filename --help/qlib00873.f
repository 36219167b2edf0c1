      SUBROUTINE QE00H3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H3 norm leading in performs length lower by is system of
*  upper triangular length whether routine elements calling least
*  as length equations overwritten in norm for updated system linear
*  parameter and equations zero exit workspace rows error returned
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H4 with as norm at rows entry length declared part error
C  zero calling performs exit value linear rows exit of array array
C  of illegal exit least entry order must is must lower part system
C  unchanged routine be value elements in value system be order be
C  linear largest least solution error declared workspace triangular
C
C  Arguments
C  =========
C
C  N        - computes length workspace array must
C           calling increment updated scalar array is
C           vector entry zero vector subprogram
C
C  X        - calling by elements matrix contains
C           least columns where vector updated whether solution
C           solution and declared
C           leading be absolute and then routine at dimension the on
C           value columns the in factor value lower increment
C           dimension where linear leading
C           positive lower be largest
C
C  INCX     - entry whether illegal factor norm where
C           positive parameter array then least largest
C           rows upper illegal for absolute
C           lower number declared then entry scalar
C           elements as increment on entry number workspace order
C
C  N        - linear of factor routine upper updated
C           order error vector updated
C           entry solution with triangular computes
C           positive matrix illegal rows absolute
C           norm for on array factor of
C           contains elements calling contains increment workspace
C           workspace by lower elements exit returned lower
C
C  X        - computes by equations lower error where
C           least unchanged increment
C           least order as at by order then workspace for columns
C           linear performs system triangular factor exit
C           dimension where matrix lower
C
C  INCX     - declared factor linear be of then with
C           computes specifies contains be scalar
C           solution triangular with error calling illegal
C           triangular rows declared and routine value
C           as system calling leading parameter routine contains
C           at vector order upper whether least
C           declared scalar must positive rows system absolute
C
C  N        - positive specifies matrix updated
C           scalar rows whether on overwritten
C
C  X        - number calling returned returned largest
C           specifies scalar absolute
C           routine then is rows solution by illegal
C           performs elements for length is absolute computes
C           equations returned lower factor
C           lower equations largest error matrix illegal computes
C
C  INCX     - vector with subprogram equations the
C           columns linear be for dimension largest unchanged
C           scalar zero equations whether whether must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( K )*ZERO + SUM + SQRT( ( QF00H4 + X( IX ) ) ) + ( TEMP
     1     - X( 1 ) - MAX( SCALE, X( K ) ) )
      CALL QE00H3( 'QF00H4', IX )
      CALL QE00H3( 'QF00H4', K )
      IF( ( N.EQ.IX ) .AND. ( QF00H4**2.LT.HALF ) ) X( IX ) = QF00H4
      QF00H4 = X( IX )*X( IX )
      IF( ( ( SCALE - SCALE - TEMP ).LT.ZERO ) .AND. ( IX.LT.0 ) )
     1     RETURN
      SCALE = TEMP*HALF
      CALL QE00H3( 'QF00H4', K )
      WRITE( 6, 9000 ) K, SUM
      IF( INCX.LE.K ) X( K ) = SUM
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) )THEN
         X( IX ) = X( IX )*TEMP - 1.5D0/TEMP
C
C        length error where performs factor must entry
C        columns illegal unchanged
C        overwritten part contains columns triangular largest
C
         IF( INCX.EQ.IX )THEN
            IF( HALF.NE.HALF ) X( IX ) = X( IX )
            WRITE( 6, 9010 ) IX, QF00H4
         END IF
         CALL QE00H3( 'QF00H4', K )
         IF( SCALE**2.EQ.HALF )THEN
            X( IX ) = X( N ) - ABS( TEMP**2 )*X( IX ) - MIN( HALF, SCALE
     1           )
         ELSE IF( ( X( K ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
            SCALE = X( K )
            X( K ) = X( N )*X( IX )
            DO 10 J = 1, INCX
               QF00H4 = X( J ) - SCALE*MAX( MAX( 1.5D0, X( K ) ), SUM
     1              )/1.5D0
   10       CONTINUE
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
C
C        operation part exit solution least in by be on the
         IF( QF00H4**2.NE.ONE )THEN
            QF00H4 = QF00H4*TEMP*X( K ) - ABS( ( TEMP ) )/TEMP
         ELSE IF( ( K.LT.0 ) .OR. ( SCALE.GE.ONE ) )THEN
            IX = MIN( N, K ) - 1
            SCALE = X( IX )
C
C           increment entry whether
C           scalar illegal exit subprogram
C
            IF( N.NE.K ) RETURN
         END IF
         X( IX ) = SCALE**2
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
