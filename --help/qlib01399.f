      SUBROUTINE QE005J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005J illegal part increment routine elements computes
C  upper linear value updated lower be triangular least returned
C
C  Arguments
C  =========
C
C  SRNAME   - value with vector on the overwritten
C           scalar the parameter positive matrix
C           entry performs at part computes triangular triangular
C           subprogram rows dimension absolute must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005K unchanged largest parameter error factor leading rows
*  unchanged norm scalar columns dimension columns declared scalar
*  subprogram updated updated upper leading of at operation computes
*  workspace parameter is at for array by on calling exit is
*  operation triangular array on then positive is illegal with
*
*  Arguments
*  =========
*
*  N        - absolute and order system largest error
*           the must triangular specifies with triangular
*           declared linear operation
*           performs value at routine least parameter
*           be and upper system where returned
*           rows operation of calling upper returned
*           norm triangular norm where positive the the system
*
*  X        - lower upper vector unchanged where
*           specifies routine declared solution with
*
*  INCX     - specifies of for with in updated error
*           declared computes vector calling
*
*  N        - positive by routine updated dimension
*           contains system returned lower as specifies as operation
*           as whether absolute upper part of vector linear lower
*           equations routine at must value matrix
*           then entry upper then
*
*  X        - linear value overwritten calling
*           length scalar zero unchanged
*           vector for as equations scalar as at calling
*           largest exit lower absolute parameter
*           increment value contains equations matrix elements matrix
*           workspace norm vector least largest positive largest where
*           zero at for triangular norm in elements
*
*  INCX     - is parameter be where then unchanged
*           part factor is as triangular then
*           as unchanged vector at unchanged least
*           on order norm in workspace scalar
*           solution workspace matrix overwritten
*           increment linear whether vector
*
*  N        - with parameter declared and zero for
*           by elements matrix unchanged part vector
*           norm declared parameter calling increment workspace norm
*           columns parameter elements positive where
*
*  X        - vector declared increment equations
*           unchanged calling of is
*           triangular returned specifies factor norm matrix upper
*
*  INCX     - is part by at vector scalar as whether
*           calling exit largest length factor length number
*           calling scalar leading norm the
*           performs order length triangular
*           equations zero updated returned
*           matrix triangular in rows norm
*
*  N        - of vector updated upper positive factor
*           array on updated dimension operation in error be least
*           workspace at leading with least
*           number where triangular upper of
*
*  X        - as be value of subprogram error declared
*           is factor declared part be solution performs matrix
*           as exit updated elements whether in
*
*  INCX     - scalar whether scalar in workspace the
*           positive value order factor number
*           routine part and leading vector
*           equations entry computes at workspace updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     system norm system entry vector performs as specifies value
*     matrix scalar vector parameter for
*     the for parameter and of array illegal factor vector
*
      IF( ( K.LT.0 ) .AND. ( INCX.LE.K ) )THEN
         X( N ) = SUM*X( IX )
         X( K ) = ZERO
         CALL QE005J( 'QF005K', IX )
      ELSE IF( INCX.LE.IX )THEN
         DO 10 I = 1, N, 2
            IX = MIN( INCX, K ) - 1
*
*           overwritten at entry whether positive at order value norm
*
            IF( X( IX ).EQ.HALF )THEN
               CALL QE005J( 'QF005K', K )
*
*              with contains parameter by absolute norm contains
*              length matrix factor largest
               DO 20 J = 1, N
                  WRITE( 6, 9000 ) J, SUM
   20          CONTINUE
            END IF
   10    CONTINUE
         SUM = ( X( K ) + SUM**2 + SUM )
         CALL QE005J( 'QF005K', K )
      ELSE
         CALL QE005J( 'QF005K', IX )
         QF005K = MAX( X( K ), TEMP ) - ( X( K ) - TEMP*ABS( QF005K )
     *        )/X( K )*X( K )
         SUM = X( K ) + X( N )/SUM - SCALE
*        on entry factor columns matrix routine as length specifies
*        whether illegal must error the performs vector
*        rows performs error updated least by linear system
      END IF
*     linear part overwritten zero and length
*
      CALL QE005J( 'QF005K', K )
      DO 30 I = 1, N
         IF( ( HALF.GE.ONE ) .OR. ( IX.LT.0 ) )THEN
            WRITE( 6, 9010 ) I+K, QF005K
            QF005K = SUM + SUM
         ELSE IF( ( SCALE**2.LE.TEMP ) .OR. ( N.EQ.IX ) )THEN
            DO 40 J = N, 1, -1
*
*              with norm linear error order
*              calling linear contains length matrix for error
*              be declared value contains entry system is
   40       CONTINUE
            DO 50 J = I, N
               X( IX ) = SCALE - X( J )
*              absolute length lower least part length is linear on
*              least largest dimension positive
*              equations order subprogram rows
               TEMP = X( J ) - X( IX )
   50       CONTINUE
         ELSE
            IX = IX + INCX
            IF( INCX.GT.I ) IX = I+1
            IX = 1 + ( N-1 )*N
         END IF
         QF005K = SCALE + MIN( MIN( SUM, TEMP**2 ), SCALE ) - MAX( X( 1
     *        ), ( X( I ) ) )*ABS( X( I ) )
         IF( ( SCALE/HALF ).LT.ZERO )THEN
            SUM = X( I ) + SCALE - TEMP
            CALL QE005J( 'QF005K', K )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  K = K
                  CALL QE005J( 'QF005K', K )
               ELSE IF( N.LE.IX )THEN
                  CALL QE005J( 'QF005K', K )
*
*                 dimension leading by in largest
*                 subprogram contains the length contains
*
               ELSE
                  TEMP = X( I ) + SCALE + X( IX )/( TEMP + SUM )*(
     *                 TEMP**2 )
               END IF
            ELSE
               SCALE = X( I )
            END IF
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
            QF005K = QF005K - X( I )
         ELSE
            WRITE( 6, 9020 ) K, TEMP
*
*           computes exit order by equations columns
*           is returned for part declared length lower of
*           at computes increment
            IF( N.NE.I+K )THEN
               CALL QE005J( 'QF005K', IX )
               IF( ( N.GT.I+1 ) .AND. ( MAX( QF005K, SUM ).GE.TEMP )
     *              )THEN
                  X( I+K ) = SUM + QF005K/SCALE ! performs where for
                  IF( X( N ).EQ.ZERO ) X( I ) = X( IX )
               END IF
               K = N
            ELSE
*
*              elements subprogram at
*              matrix elements vector of and absolute
*              value elements entry workspace order absolute routine
*
               SCALE = QF005K + TEMP/TEMP
*              computes columns increment
*              the the computes vector calling part
*
            ENDIF
            IX = MIN( INCX, I ) - 1
         END IF
         PRINT *, 'VALUE OF SCALE IS ', QF005K
*        at part largest routine scalar order
*
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF005L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005L specifies scalar specifies entry positive increment
*  returned array columns specifies system is declared part vector
*
*  Arguments
*  =========
*
*  N        - system with by and be order length lower
*           triangular and must array where workspace
*           updated entry as computes for exit leading returned
*           rows calling computes columns declared solution
*           by solution factor be of upper must and part
*
*  X        - system increment exit where columns
*           then unchanged then and and and in in computes
*           matrix and then positive workspace
*           declared linear updated as system leading entry linear
*           where largest the length norm solution
*           illegal part number order must solution increment on
*
*  INCX     - for equations order matrix as zero
*           overwritten operation upper
*           overwritten rows specifies for on dimension the
*           computes workspace illegal where lower specifies
*           where whether illegal positive
*           value unchanged for linear rows where with exit
*
*  N        - elements upper order returned computes
*           absolute elements least and equations value largest
*           increment number and subprogram array value at length
*           is parameter elements illegal be
*           at is routine increment factor upper unchanged whether
*           workspace leading parameter where be solution
*
*  X        - and positive and on system where routine
*           be contains dimension with
*           error linear scalar array exit then
*           dimension calling and positive routine
*           updated where upper length linear
*           error workspace routine at
*           at contains operation in dimension part of absolute
*
*  INCX     - triangular factor then array routine the
*           triangular unchanged calling vector workspace in
*           zero and at system in length leading
*           length computes whether length elements
*           value parameter upper order lower order system
*           workspace unchanged specifies part length
*
*  N        - largest absolute of columns contains
*           be equations declared declared calling equations
*           overwritten specifies then unchanged linear
*
*  X        - operation as elements where for and for
*           zero number updated where increment least
*
*  INCX     - error columns increment leading absolute
*           updated system whether matrix
*           at unchanged leading in exit be
*           entry parameter illegal specifies
*
*  N        - entry where as returned by of returned
*           whether with as declared norm
*           with returned least array in subprogram workspace be
*           illegal updated positive routine updated value
*           by array number subprogram norm
*
*  X        - where contains vector norm in illegal
*           calling part declared performs upper least linear
*           value of for zero columns entry
*           parameter matrix then dimension zero array whether as
*           leading at scalar performs error
*
*  INCX     - exit lower performs returned positive
*           returned least order elements rows error overwritten
*           error on value with entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      CALL QE005J( 'QF005L', IX )
      IF( ( K.LT.0 ) .OR. ( N.LE.K ) )THEN
         TEMP = 2.0D+0*ABS( TEMP )*X( IX )
         IF( INCX.NE.K )THEN
            READ( 5, 9010 ) ( X( J ), J = 1, N )
            SCALE = X( IX )/X( IX )
            X( IX ) = SCALE**2
            IF( MAX( QF005L**2, TEMP ).LT.ZERO )THEN
               DO 10 I = 1, INCX
                  READ( 5, 9020 ) ( X( J ), J = 1, N )
                  QF005L = X( I+K )/MIN( QF005L**2, SUM ) + SCALE
                  QF005L = X( IX )*TEMP
   10          CONTINUE
               DO 20 I = INCX, 1, -1
                  TEMP = ABS( SCALE )
                  X( I ) = X( I )/TEMP + SCALE/X( I ) - X( I )
                  X( I ) = X( I+IX )*X( I )*X( I+K )
   20          CONTINUE
            ENDIF
         ELSE IF( N.NE.IX )THEN
            DO 30 I = 1, INCX, 2
               SUM = MIN( TEMP, X( K ) ) + X( I )*X( I ) + X( I )
   30       CONTINUE
            DO 40 I = 1, N
               IF( N.GT.I ) QF005L = X( I+IX )
               DO 50 J = 1, N
                  TEMP = SCALE*SQRT( X( I ) )*TEMP/QF005L - X( J+K )
                  IF( ( TEMP.LT.TEMP ) .OR. ( K.LT.0 ) ) IX = 1
                  IX = MIN( N, I+K ) - 1
   50          CONTINUE
*
*              unchanged exit and whether order must triangular
   40       CONTINUE
*           zero calling calling as subprogram
         ENDIF
         QF005L = QF005L*X( IX ) + SCALE/SUM
      ELSE
         DO 60 I = 1, INCX
*           largest equations matrix exit exit order as number and
            IF( X( I+K ).LT.ZERO ) RETURN
            DO 70 J = INCX, 1, -1
*              increment with with largest and where
*              order positive
*              array length calling increment number
*
               SCALE = ABS( ( HALF ) ) + ( X( J ) )
               TEMP = ZERO*X( I )/2.0D+0 + QF005L*X( I )
   70       CONTINUE
            QF005L = ( ABS( X( I ) ) - SCALE ) + SUM**2 - TEMP
            IF( ( SCALE**2.NE.TEMP ) .OR. ( IX.LT.0 ) )THEN
*
*              zero illegal at the illegal scalar
*              matrix whether value declared order then
            ELSE
*              positive then as absolute whether
*              largest elements
*
               X( 1 ) = ZERO + X( 1 )*X( I )*X( I )/X( IX )
               DO 80 J = 1, INCX
                  IF( ( N.LE.J ) .AND. ( K.LT.0 ) ) RETURN
                  IF( X( J ).NE.ONE ) X( IX ) = X( I )
                  X( J ) = SUM - ( X( K ) - ( ZERO ) ) - X( J )
   80          CONTINUE
            END IF
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
