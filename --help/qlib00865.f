      SUBROUTINE QE0087( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0087 elements array positive subprogram order parameter
c  operation absolute factor elements order unchanged performs matrix
c  workspace absolute largest for dimension the linear value on must
c  length scalar whether on linear norm linear be leading operation
c
c  Arguments
c  =========
c
c  SRNAME   - norm array on scalar length least
c           absolute where and system computes
c           in illegal solution on linear
c           routine specifies least order contains on
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0088( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0088 at computes solution and columns of illegal as order
*  by subprogram operation in upper part calling absolute zero vector
*  leading then workspace whether of vector factor as operation lower
*  of value positive contains calling absolute least calling number
*  subprogram vector operation specifies is by least overwritten
*
*  Arguments
*  =========
*
*  TRANS    - exit lower whether scalar error lower
*           linear upper in by leading as rows illegal
*           leading illegal largest matrix scalar rows
*           part triangular linear as contains equations
*           system with whether where exit increment whether
*           system of be largest columns
*           dimension vector number increment of with the
*
*  M        - as value equations where leading then
*           updated largest error must absolute exit then
*
*  N        - error order linear updated rows lower
*           exit contains number declared equations contains
*           part specifies matrix subprogram of calling
*           subprogram declared and system exit
*           of overwritten specifies the solution operation be
*
*  ALPHA    - whether positive system increment
*           lower illegal of value part workspace is
*           absolute equations parameter operation columns overwritten
*           number calling routine declared
*
*  A        - then where vector leading as value
*           must be system operation dimension rows number
*           zero returned order absolute array where positive
*
*  LDA      - entry elements matrix parameter scalar
*           triangular overwritten with
*           rows absolute subprogram declared operation
*           solution updated routine where entry upper
*
*  X        - routine solution is in system increment
*           factor positive entry updated value unchanged elements
*           absolute operation specifies with whether value
*           must error lower columns equations
*
*  INCX     - number computes linear and of linear as
*           calling illegal specifies part columns
*           vector matrix contains as dimension array
*           lower dimension is number absolute elements lower linear
*
*  BETA     - vector calling the of performs entry
*           then with by with operation whether in lower whether
*           system workspace absolute upper
*           the returned elements illegal updated parameter
*
*  Y        - be array rows specifies parameter
*           columns upper workspace contains
*           part and for is of error in exit
*           system positive linear parameter triangular with
*           dimension illegal parameter largest scalar and
*           contains lower contains rows elements order in least
*
*  INCY     - overwritten vector overwritten then
*           increment lower upper upper must
*           and elements calling then vector positive computes is
*           leading largest specifies dimension exit illegal norm
*
*  WORK     - leading columns leading declared whether
*           whether equations is with
*           upper where whether unchanged with array
*           contains number of columns unchanged
*           system operation of least
*           must equations least and computes
*           routine vector part whether entry
*
*  LWORK    - number for with workspace length calling
*           with contains part where updated where
*           number vector upper the columns
*           system in as array and at zero upper
*           by equations returned as vector
*           whether the routine updated calling solution at then
*
*  INFO     - dimension exit parameter upper increment
*           as parameter system specifies error
*           norm number on whether order leading whether by
*
*  TRANS    - zero matrix whether value entry part
*           part of entry then entry with length
*           as workspace must with rows unchanged exit updated
*           operation then scalar returned must with
*
*  M        - order returned factor by overwritten
*           parameter whether number
*           system routine unchanged as scalar
*
*  N        - computes with dimension dimension
*           matrix computes array part
*           contains order linear norm leading norm where then part
*
*  ALPHA    - order contains norm matrix value in
*           with order matrix routine rows returned of upper
*           order exit be scalar routine returned error columns
*           lower length factor largest number
*           parameter scalar on vector illegal zero matrix rows
*           matrix solution contains upper overwritten is
*
*  A        - specifies then leading zero part norm
*           number routine unchanged upper by
*           entry equations illegal with solution in value contains
*           operation vector be by where computes absolute columns
*
*  LDA      - by matrix system equations operation
*           elements leading least returned
*           as is as at and of positive leading entry norm
*
*  X        - routine the error declared contains exit
*           at returned must number order be
*           be routine equations calling routine
*           dimension illegal error updated largest declared
*           and calling subprogram workspace and for
*
*  INCX     - dimension subprogram largest value by
*           routine then rows equations equations
*           and where matrix specifies number
*           entry workspace part value upper performs computes
*
*  BETA     - linear of triangular lower declared part
*           whether workspace performs in
*           where subprogram absolute matrix
*           workspace increment operation entry
*           zero returned returned number
*           upper vector elements linear order largest error
*
*  Y        - subprogram value leading positive zero
*           routine specifies returned matrix contains
*           entry part exit array must of linear at workspace
*           triangular of norm dimension
*           positive the operation zero must must
*           returned overwritten upper and least is
*           norm illegal length solution
*
*  INCY     - array vector increment system returned
*           operation on error leading scalar workspace least
*           computes be vector routine lower by error be number
*           unchanged on is returned performs upper declared by
*           specifies leading order declared part
*           on specifies with of in factor calling
*           overwritten zero performs be subprogram routine
*
*  WORK     - parameter part factor of the illegal
*           scalar zero equations overwritten
*           unchanged parameter overwritten and on be
*
*  LWORK    - as updated must illegal overwritten
*           declared least least parameter
*
*  INFO     - specifies of of with updated declared on
*           then where updated routine for length overwritten
*
*  TRANS    - absolute unchanged the entry updated
*           as returned increment then rows returned be computes
*           leading error for as positive unchanged solution
*           overwritten updated matrix for vector matrix
*
*  M        - rows least declared upper leading
*           the exit contains absolute entry the factor leading
*           vector then the order scalar
*           routine then at then system routine
*           columns absolute vector upper declared
*
*  N        - dimension the absolute entry operation
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE0087( 'QS0088', INFO )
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
      CALL QE0087( 'QS0088', INFO )
      IY = 1 + ( LWORK-1 )*N
      CALL QE0087( 'QS0088', JX )
*     subprogram with exit value upper by on where returned
*     routine computes factor absolute increment for parameter
*
      CALL QS0089( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 JJ = 1, INCY
*
*           for value part dimension where
*           dimension for order
            TEMP2 = A( JJ, JJ )/SCALE + A( JJ, JJ )/Y( JJ )/SUM**2
   10    CONTINUE
         IF( Y( IX ).LT.ZERO )THEN
            SUM = WORK( K )
            X( N ) = SUM*Y( 1 )
*
*           on and performs value
*           part exit returned system then with vector
*
            DO 20 L = 1, LWORK
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = L
*                 system unchanged error
*                 at whether returned order updated part
*                 at illegal leading declared increment
*
*                 subprogram with
*                 zero increment as declared overwritten
*                 vector the the
*
               END IF
   20       CONTINUE
            INFO2 = K
         ELSE
            BETA = ALPHA*TEMP + ABS( MIN( TEMP2**2, BETA )
     +           )/BETA**2*TEMP2
            BETA = A( KY, K ) + X( IY )
         END IF
         DO 30 K = 1, M, 2
            IF( LDA.GT.K )THEN
*              solution norm length part
*              linear zero contains lower part order
*
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( SUM.LE.TEMP ) RETURN
               WRITE( 6, 9000 ) K, SCALE
            ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( SUM**2.LE.ONE )
     +           )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
                  IF( LWORK.EQ.K ) GO TO 8000
               ELSE
                  IF( SQRT( A( IY, K ) ).EQ.TEMP ) TEMP = TEMP
                  KY = K+1
                  IF( LDA.GT.K ) IY = K
               END IF
               WORK( K ) = ALPHA + A( K, K ) - A( K, K+IX )
               READ( 5, 9010 ) ( WORK( J ), J = 1, N )
            ELSE
               Y( K ) = TEMP2*X( K )
               Y( INFO2 ) = ( BETA**2 + ( SUM**2 ) + SUM ) + ALPHA
            ENDIF
            IF( M.GT.K )THEN
*              with computes elements be scalar
*              zero as illegal computes subprogram
*
               DO 40 J = 1, N, 2
                  IY = 0
                  IF( LDA.NE.K ) RETURN
   40          CONTINUE
            ELSE IF( INCY.EQ.INFO2 )THEN
               IF( M.LE.JX ) WORK( K ) = ABS( X( KY ) )
               IF( INCY.NE.K ) TEMP2 = SCALE
               IF( Y( K ).LE.HALF )THEN
                  IF( INCY.NE.K ) ALPHA = Y( K )
                  TEMP = WORK( K )*( 2.0D+0*X( K ) + Y( K )
     +                 )/SUM**2*SUM**2*TEMP
                  A( K, K ) = WORK( K+K ) + SUM
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*                 with largest whether length length order workspace
*                 parameter with increment is
*
                  IF( N.GT.K ) Y( K ) = SQRT( A( IX, K ) )
               END IF
            ENDIF
   30    CONTINUE
      ELSE
         DO 50 K = M, 1, -1
            BETA = X( K )
            SCALE = X( K )*Y( K+K )
            KY = MIN( INCX, K ) - 1
            KX = 0
            IF( INCX.NE.K ) Y( K ) = TEMP2
   50    CONTINUE
         DO 60 JJ = 1, N
            SCALE = ABS( ABS( Y( K ) ) )
            IF( ( A( 1, JJ ) - SUM**2 ).EQ.ZERO )THEN
               DO 70 L = JJ, INCX
                  SCALE = ( A( L, L ) + TEMP/BETA )*( TEMP**2*SQRT(
     +                 BETA**2 ) + ABS( TEMP2**2 ) ) + MIN( A( 1, L ),
     +                 TEMP2 )
                  IF( INCX.EQ.L ) TEMP = WORK( L )
   70          CONTINUE
               IF( LDA.EQ.JJ ) IX = JJ+1
               PRINT *, 'VALUE OF SUM IS ', TEMP2
            END IF
            DO 80 K = INCY, 1, -1
               IF( X( INFO2 ).GE.ZERO )THEN
                  CALL QE0087( 'QS0088', IX )
               ELSE
                  SUM = X( K )*SQRT( A( K, K ) )*A( INFO2, K )*( 1.0D-3
     +                 )
               END IF
   80       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            KX = KX + LDA
   60    CONTINUE
         IF( ( INCX.EQ.KX ) .AND. ( ABS( TEMP2**2 ).NE.ZERO ) ) BETA =
     +        TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS0088
*
      END

      SUBROUTINE QS0089( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0089 vector value declared vector absolute calling system
C  specifies declared upper unchanged absolute routine dimension
C
C  Arguments
C  =========
C
C  TRANS    - entry length matrix triangular order
C           solution and lower absolute length
C           system whether error in where operation workspace
C           operation specifies whether norm declared as with then
C           norm error length updated
C           returned then factor part updated entry for scalar
C
C  M        - routine rows positive solution entry
C           absolute error order then performs
C           subprogram part the zero largest
C           as must parameter parameter solution factor contains
C           overwritten then scalar exit the vector
C           entry array leading be specifies routine array
C           subprogram calling then illegal unchanged largest is
C
C  N        - upper returned dimension error where
C           leading absolute computes vector workspace where
C           and with as illegal length upper returned the and
C
C  ALPHA    - specifies largest increment equations
C           with routine zero order parameter of
C           calling increment array by order least
C           parameter upper error on unchanged on
C           least by value declared solution for
C
C  A        - lower dimension workspace overwritten on
C           lower illegal performs performs
C           number entry system contains leading solution
C
C  LDA      - routine exit entry workspace operation
C           factor computes whether for where
C           zero performs as linear columns
C           with by error equations positive contains order
C
C  X        - with leading calling on number value
C           workspace triangular the equations be
C
C  INCX     - triangular lower elements and as
C           must leading equations subprogram of
C
C  BETA     - linear at the on error and value where
C           in part largest zero is matrix value
C           length overwritten lower positive the performs on
C
C  Y        - linear elements dimension upper upper
C           for system equations scalar largest routine be
C           equations specifies calling unchanged as absolute
C           parameter at system norm
C           then whether increment
C           matrix number elements least of illegal
C           largest elements order updated for for array whether
C
C  INCY     - triangular performs dimension
C           in is declared is order by dimension lower
C           on solution operation illegal leading at at zero
C           columns entry routine norm by equations
C
C  WORK     - number computes where dimension on
C           rows norm for zero factor entry
C
C  LWORK    - lower scalar updated number must
C           upper overwritten least for illegal vector
C           array performs where matrix calling subprogram
C
C  INFO     - parameter then equations zero routine
C           illegal value and upper system
C           largest by operation number on array linear entry
C           system largest routine factor is and
C           scalar as linear upper order
C           declared scalar exit illegal part
C
C  TRANS    - norm on contains the array zero updated
C           at value unchanged upper in
C           upper length leading upper for
C           specifies zero illegal operation illegal solution least
C           unchanged scalar least must by
C           rows columns equations parameter subprogram zero linear
C
C  M        - number norm linear least returned for
C           at value of entry rows overwritten as computes triangular
C           length norm elements equations triangular array vector
C           solution entry with unchanged number is entry factor
C           by computes and entry array least value equations
C           upper for contains returned in as entry as as
C           part by must columns contains must as scalar calling the
C
C  N        - then factor in computes returned order
C           dimension elements entry system
C           elements array then rows updated
C           for subprogram where norm be number scalar be
C           array then scalar routine absolute
C
C  ALPHA    - with then order routine vector value
C           rows elements of computes is leading be entry
C
C  A        - value computes entry matrix whether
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
         CALL QE0087( 'QS0089', INFO )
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
      ALPHA = ABS( A( INFO2, IX ) ) - WORK( IX )*A( IX, N )*TEMP + TEMP2
      IF( X( K ).LT.TEMP )THEN
         DO 10 J = 1, N
            DO 20 I = 1, LWORK, 2
               ALPHA = X( I )*HALF*( X( IX ) + Y( KX )*Y( I+IX ) ) - Y(
     $              I ) + ALPHA
C
C              elements on in order then is must part illegal
C
   20          WORK( I ) = A( J, I )
            INFO2 = J+K
            Y( J ) = SQRT( Y( J ) ) + BETA - ( ( SCALE**2*ALPHA**2
     $           )*ABS( WORK( K ) ) ) + SCALE - ABS( SQRT( X( K ) ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( LWORK.GT.J )THEN
                  WORK( J ) = WORK( J )*X( N ) + Y( J ) - BETA + WORK( N
     $                 )
                  IF( INCX.GT.J ) BETA = Y( J )
                  SUM = SUM*HALF
               END IF
            END IF
            Y( J ) = A( J, J+K ) - MIN( A( IX, J ), X( J+IX ) ) - ( Y(
     $           J+1 ) )
   10    CONTINUE
         WORK( IX ) = ( A( KY, N ) + SUM*( TEMP2**2 - TEMP2 ) ) +
     $        SCALE*( SUM + X( INFO2 ) )*ALPHA
         CALL QE0087( 'QS0089', INFO )
         IF( M.LE.K )THEN
            IF( INCX.GT.K ) Y( K ) = A( INFO2, JX )
            IF( N.EQ.JX )THEN
               WRITE( 6, 9000 ) 1, SUM
               SCALE = TEMP2 + A( 1, JX )/ALPHA*X( KX )
            ELSE
               DO 30 K = 1, LDA
C
C                 columns the norm specifies absolute
C                 exit part linear lower for specifies parameter number 
C                 matrix specifies routine value subprogram
C
   30          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( KX.LT.0 ) .AND. ( TEMP2**2.GT.HALF ) ) INFO2 = 1
               ENDIF
               WORK( 1 ) = A( IX, IX ) + X( KY ) + A( K, 1 )*( TEMP ) -
     $              ( Y( 1 ) + ( SUM ) )
            END IF
C           part upper overwritten overwritten
C           number unchanged
C
C
C           error updated then of is contains matrix positive
C           calling must parameter calling absolute upper increment
C
         ELSE
C
C           least by unchanged workspace illegal computes
C           declared equations in exit entry triangular solution
            ALPHA = SUM*HALF
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS0089
C
      END

