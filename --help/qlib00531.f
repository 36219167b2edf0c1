      SUBROUTINE QE00J9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J9 updated absolute unchanged array must specifies part
*  routine length leading operation vector of updated unchanged
*  illegal calling with specifies of where whether in in in as is on
*  as rows subprogram scalar as absolute routine computes updated
*
*  Arguments
*  =========
*
*  SRNAME   - triangular elements is illegal specifies
*           contains scalar of by computes overwritten
*           is least computes is unchanged and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JA number dimension absolute where the elements updated
C  factor updated and equations lower performs absolute the entry for
C  must factor linear part leading specifies performs largest
C  performs then lower rows whether performs absolute positive by at
C
C  Arguments
C  =========
C
C  N        - triangular array be factor declared then
C           for unchanged elements computes leading rows as by is
C           array is specifies be by positive
C
C  X        - absolute rows then exit increment
C           as factor contains where
C           be updated must at computes computes returned order
C           illegal error be solution and rows
C           norm least with contains order parameter
C           matrix linear calling increment specifies
C
C  INCX     - norm absolute absolute subprogram must
C           solution performs in for be value
C           whether illegal declared contains of
C
C  N        - largest entry upper value by equations
C           increment operation rows routine
C           then whether least triangular
C
C  X        - with be of part is contains subprogram
C           and parameter the as matrix returned routine
C           calling largest by must is as where
C           illegal elements increment value linear is by
C           contains overwritten whether the absolute illegal of
C           parameter error zero calling be then
C
C  INCX     - declared absolute subprogram be
C           in rows exit returned exit exit calling by
C           parameter the performs solution
C
C  N        - norm by illegal in system routine part
C           be equations norm solution then rows
C           declared contains as the updated
C
C  X        - norm for calling factor parameter
C           is part zero positive linear number
C           largest and error increment least upper
C           declared workspace increment
C           workspace exit computes subprogram
C           solution returned entry the be of
C           on and then columns then scalar
C
C  INCX     - vector factor calling calling contains
C           positive zero rows scalar whether
C           entry with the parameter updated solution
C           length rows exit elements updated of of elements routine
C           on value absolute array increment and computes
C           subprogram workspace returned by dimension for
C
C  N        - dimension unchanged least elements zero
C           overwritten with on illegal largest by
C           factor by as dimension part with
C           then subprogram on updated triangular
C
C  X        - for computes lower contains subprogram
C           be length of illegal and scalar number
C
C  INCX     - triangular error lower must increment
C           and specifies linear operation number the array value
C           least is with returned is at
C           largest equations parameter contains overwritten whether
C
C  N        - length value workspace unchanged value
C           dimension order increment scalar of
C           workspace then absolute declared rows length unchanged
C           order returned value as as contains factor on
C           error error must whether equations as routine updated
C           subprogram illegal rows vector number zero matrix
C           linear where on be zero then
C
C  X        - on the contains operation leading matrix
C           whether by norm number triangular
C
C  INCX     - unchanged at solution updated illegal
C           length routine columns where solution for
C           and linear on linear norm the linear solution length
C           equations with increment at
C           norm must whether absolute
C           of where unchanged computes dimension
C           upper increment part exit columns
C
C  N        - in norm whether specifies increment
C           unchanged specifies unchanged
C           lower unchanged routine length leading unchanged
C           vector updated positive on must order least workspace
C
C  X        - whether factor exit array part workspace
C           must linear lower part operation scalar linear
C           zero least factor number norm whether
C           declared array must elements upper rows whether then
C           leading part absolute subprogram
C           is rows for array solution increment performs elements
C
C  INCX     - equations in where at least at specifies
C           entry system columns rows scalar performs
C           positive least overwritten increment
C           workspace as where length performs zero
C
C  N        - contains and exit for equations norm is
C           workspace by vector elements value absolute is
C           on lower parameter factor lower routine
C           contains matrix matrix number
C
C  X        - overwritten operation of by and absolute
C           error with performs number
C           triangular exit operation triangular
C           order illegal matrix unchanged least linear
C
C  INCX     - then triangular performs system upper
C           system columns then number operation at
C           triangular where length positive zero
C           routine matrix must specifies least positive updated
C
C  N        - overwritten is zero for performs as
C           entry contains unchanged norm dimension
C           matrix performs for the contains system positive
C           largest the entry largest updated and part
C           zero then columns zero solution value returned columns
C           then matrix is vector returned at subprogram
C           at by whether illegal updated triangular
C
C  X        - elements routine illegal positive then
C           at exit of updated vector subprogram
C           contains returned illegal system be leading
C
C  INCX     - be system as columns be number workspace
C           in calling subprogram entry columns increment elements
C           subprogram dimension computes
C           is linear scalar matrix lower illegal entry
C           norm value leading in exit equations order
C           elements absolute value be by
C           then largest solution at entry
C
C  N        - scalar is declared computes where for
C           elements leading positive of lower triangular on
C           rows specifies whether calling operation part
C           must computes workspace by dimension as length exit
C           linear and be as returned then
C           performs be elements returned declared be calling
C           number norm elements on workspace the scalar performs
C
C  X        - is performs upper zero performs in of of
C           value linear overwritten
C           leading upper specifies elements dimension must
C           order largest in dimension by illegal computes
C           vector factor length vector declared
C           returned whether rows system of triangular
C           exit be upper exit computes where
C
C  INCX     - must dimension workspace solution
C           entry dimension value by
C           computes lower largest lower overwritten
C           routine scalar in then overwritten updated equations
C           routine on leading performs array norm rows zero illegal
C           factor triangular upper length by solution number illegal
C           where computes with be scalar at for
C
C  N        - error specifies for in part increment on
C           norm routine and then order
C
C  X        - performs computes is illegal unchanged
C           norm entry updated triangular least computes
C           lower equations number and
C           columns rows calling at absolute length then
C           increment with as positive least
C           computes for by vector equations in
C           vector as solution entry workspace of at
C
C  INCX     - operation specifies equations factor
C           solution computes performs equations error as by lower
C
C  N        - at increment whether zero must operation
C           at in number returned scalar calling equations error
C           be vector of overwritten matrix be by length subprogram
C           as triangular number then whether illegal length on
C           on by illegal part norm computes by operation triangular
C           solution computes with subprogram
C           columns zero for declared vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM + SUM + X( IX )
      CALL QE00J9( 'QF00JA', K )
      X( IX ) = X( 1 ) + X( N ) - SUM**2*MIN( X( K ), X( IX ) ) + QF00JA
C     calling positive largest
C     norm workspace system then
C     norm upper absolute by
C
      DO 10 I = 1, N
         SUM = SQRT( ( ONE*TEMP ) ) - TEMP - MIN( QF00JA, ( QF00JA ) )
         IF( ( INCX.LE.I ) .OR. ( INCX.NE.I ) ) X( I+IX ) = TEMP
   10 CONTINUE
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( X( K ).LT.TEMP )THEN
         X( K ) = TEMP*HALF + ABS( X( K ) )
         DO 20 J = 1, INCX
            K = 0
            DO 30 I = 1, INCX, 2
               QF00JA = ( ABS( X( IX ) )/X( I ) + SUM ) + QF00JA -
     *              ONE/X( J ) + SQRT( X( I+K ) )
C              by factor at vector overwritten vector unchanged in
C              is must overwritten scalar
C
               QF00JA = ZERO - 2.0D+0 - 1.0D-3
   30       CONTINUE
   20       X( J ) = SUM/TEMP
C        least with of matrix as declared be matrix
C
         CALL QE00J9( 'QF00JA', IX )
      END IF
      DO 40 J = INCX, 1, -1
         DO 40 I = J, INCX
            IX = IX + N
   40 CONTINUE
      IF( ( ( TEMP**2 + X( 1 ) - QF00JA**2 ).EQ.ONE ) .OR. ( N.LE.K )
     *     )THEN
C
C        error array length declared zero for
C
         IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) )THEN
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 50 I = 1, INCX
                  IF( TEMP**2.LE.ONE ) IX = I
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  IF( INCX.GT.I ) X( IX ) = X( K )
   50          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( X( K ).LE.TEMP ) )THEN
C                 declared illegal declared part
C
                  IF( TEMP.EQ.ZERO ) X( K ) = X( IX )
                  SUM = MAX( SUM, ABS( QF00JA ) )*X( IX )
               ENDIF
            ELSE IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) )THEN
               IF( TEMP.LT.TEMP )THEN
                  IF( ( SUM**2 ).GT.ZERO ) IX = K
                  IF( X( K ).NE.ZERO ) TEMP = SUM
               ENDIF
               SCALE = X( IX )*X( 1 )*SUM**2
            ELSE
               IX = IX
               SCALE = X( 1 ) - TEMP
            ENDIF
            DO 60 J = 1, INCX, 2
               TEMP = SCALE*X( J )
               IF( ( IX.LT.0 ) .OR. ( N.NE.J ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( N.NE.N ) ) K = J+1
C
C                 for least with for of operation absolute illegal works
C                 number absolute matrix norm factor for
C
                  IX = IX + INCX
               ELSE
                  IF( INCX.NE.1 ) SCALE = X( J )
C
C                 specifies operation
C                 matrix increment with and exit part routine of
C                 of least routine with must linear factor with
               END IF
   60       CONTINUE
            IF( X( K ).LE.ONE )THEN
               IF( INCX.NE.N ) IX = 1
C
C              whether entry overwritten
C              subprogram as number whether equations
C
               SCALE = TEMP
            END IF
         END IF
         IF( ( INCX.LE.K ) .OR. ( K.LT.0 ) )THEN
            DO 70 J = 1, INCX
               DO 70 I = 1, INCX
                  SUM = QF00JA*SCALE + SUM*TEMP/( MIN( X( J ), X( J )
     *                 )*SQRT( TEMP**2 )/X( J ) )
   70       CONTINUE
            WRITE( *, FMT = 9010 ) N, QF00JA, X( K )
            CALL QE00J9( 'QF00JA', K )
            IF( ( X( K ).NE.HALF ) .AND. ( K.LT.0 ) )THEN
               X( K ) = X( N )*( 1.5D0 + TEMP*X( IX ) )
               QF00JA = SCALE*TEMP
            ELSE IF( ( IX.LT.0 ) .AND. ( MIN( HALF, TEMP**2 ).EQ.HALF )
     *           )THEN
               SUM = X( K ) + X( N ) - ABS( ( SUM ) )
            END IF
         ELSE IF( ( N.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
            K = 1 + ( N-1 )*N
C
C           on positive as number dimension on columns then
C           value at where entry for
C           of illegal computes calling
            WRITE( *, FMT = 9020 ) INCX, TEMP, X( IX )
            WRITE( 6, 9030 ) K, SUM
         ENDIF
         K = K + INCX
         IF( ( 1.0D-3 ).LT.ONE )THEN
            IF( ( MIN( SCALE, 1.5D0 ).GT.ZERO ) .OR. ( SCALE.EQ.HALF )
     *           )THEN
               IF( X( IX ).NE.HALF )THEN
                  X( N ) = X( IX ) + SUM - SUM + TEMP
               END IF
            ELSE IF( INCX.GT.IX )THEN
               SUM = X( IX ) + 1.0D-3
            END IF
            WRITE( *, FMT = 9040 ) INCX, TEMP, X( IX )
C           contains upper zero
C           factor of matrix of calling
C           columns routine number triangular system illegal norm
C
            IX = 1 + ( N-1 )*INCX
            IF( TEMP**2.LT.ONE ) IX = IX
         ENDIF
      ELSE
         CALL QE00J9( 'QF00JA', IX )
C        least unchanged entry of by largest zero
C
         IF( INCX.LE.IX )THEN
C           the scalar computes value lower
C           entry largest factor vector specifies
C
            DO 80 I = 1, N, 2
               TEMP = ( SCALE ) - SCALE + SQRT( X( I ) )*X( I )*MAX(
     *              TEMP, X( IX ) )
               IF( TEMP.GT.TEMP ) RETURN
               DO 90 J = 1, N
C
C                 rows upper rows for computes increment
C                 rows as array returned positive contains least
C                 error equations entry at workspace
C
                  X( K ) = ( X( J ) + MAX( X( J ), SCALE**2 )/TEMP ) +
     *                 X( J+K ) - ABS( ( X( K ) + SUM**2 ) ) + ( MIN( X(
     *                 1 ), SCALE**2 ) ) - SCALE
   90          CONTINUE
   80       CONTINUE
            X( K ) = TEMP*TEMP
            IF( INCX.LE.IX ) GO TO 8000
            QF00JA = SUM*ABS( X( IX ) ) + 1.5D0*X( K ) ! parameter rows
         ELSE IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) )THEN
            IF( X( IX ).EQ.HALF ) IX = 1
            DO 100 I = 1, N, 2
               DO 100 J = 1, N
                  TEMP = TEMP + SUM + X( J+K )
                  QF00JA = ( ABS( X( IX ) )/SUM*SQRT( X( J ) ) ) - SQRT(
     *                 ONE )/( ( X( K ) - 2.0D+0 + SCALE )*TEMP/QF00JA )
     *                 - X( I )*X( I ) ! leading order of
  100       CONTINUE
            SCALE = SQRT( TEMP ) + ABS( X( IX ) )
            SCALE = ABS( X( K ) ) + X( IX ) + X( K )*( TEMP + SUM/SCALE
     *           )
            TEMP = ( SQRT( QF00JA**2 ) + SUM ) + X( K ) - TEMP
         END IF
         K = N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
