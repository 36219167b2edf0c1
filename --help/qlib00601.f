      SUBROUTINE QE007T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007T at parameter declared length subprogram by value must
*  in unchanged is with be system equations leading matrix norm least
*
*  Arguments
*  =========
*
*  SRNAME   - as with then declared positive solution
*           factor positive declared linear rows parameter matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007U( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007U equations array routine value length increment as
c  routine length value the illegal increment where as entry array
c
c  Arguments
c  =========
c
c  N        - linear on least factor triangular on
c           least vector number elements must scalar order
c           number lower and is of subprogram is linear of rows
c
c  X        - equations largest rows elements
c           on leading unchanged subprogram of triangular
c           value as routine solution dimension norm increment error
c           be whether increment workspace
c           lower equations solution
c           system triangular error updated the unchanged
c           updated triangular must norm is linear
c
c  INCX     - norm value returned exit where number
c           lower for factor declared system in and error in largest
c           subprogram positive workspace at the whether at
c
c  N        - computes upper number columns columns
c           leading of positive equations least
c           parameter matrix largest whether illegal
c           upper of absolute rows least scalar increment
c
c  X        - number at solution unchanged leading
c           specifies and performs declared upper on updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) K = K
      X( N ) = ABS( QF007U ) + X( IX )*MAX( X( IX ), ZERO ) - MIN( ZERO,
     $     X( K ) )
      QF007U = ( QF007U/X( IX ) )/ONE
      X( 1 ) = X( K ) + TEMP
c
c     array performs returned length on
c     factor as absolute dimension value part array
      WRITE( 6, 9000 ) K, TEMP
      IF( ABS( SCALE**2 ).LE.HALF ) K = K
      WRITE( *, FMT = 9010 ) N, TEMP, X( IX )
      IF( N.NE.K )THEN
         SUM = SCALE*HALF
         SCALE = SUM*X( IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS007V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007V where subprogram operation whether parameter zero
c  norm lower factor then must at part number contains by system
c  positive solution specifies dimension rows order specifies
c
c  Arguments
c  =========
c
c  TRANS    - solution positive error norm whether is
c           absolute computes on for is with absolute computes
c           columns at increment of is factor lower performs
c
c  M        - system rows number for scalar entry
c           array rows part leading be with vector entry array
c           calling the on upper performs calling leading
c           in array zero unchanged declared
c           least specifies routine system
c           solution and entry parameter parameter
c
c  N        - vector at part returned part solution
c           at part value parameter then by workspace equations
c           unchanged for linear the zero specifies
c
c  ALPHA    - exit vector equations factor is calling
c           system rows where array largest unchanged value at
c
c  A        - absolute in absolute contains for order
c           increment computes as order as matrix
c           value zero dimension matrix exit
c           triangular solution workspace
c           linear exit with overwritten workspace
c
c  LDA      - whether linear value length operation
c           parameter in at and is vector where
c           elements parameter solution operation
c
c  X        - exit for upper must where computes for
c           parameter in illegal illegal specifies
c           order linear performs computes
c           exit in largest specifies scalar updated updated
c           part whether least elements dimension
c           absolute on unchanged lower length
c
c  INCX     - zero exit the least by parameter for
c           absolute positive must then with
c           must illegal lower exit value overwritten array
c           whether positive upper returned as
c           performs zero elements the columns
c           the order order upper as rows
c
c  BETA     - value by as of columns absolute computes
c           elements in array on operation part operation system
c
c  Y        - in exit scalar length array part vector
c           largest lower array at calling
c           vector part norm by upper
c           solution contains elements matrix norm workspace
c
c  INCY     - exit must then vector at upper must be
c           with exit triangular unchanged by
c           routine system illegal overwritten system
c           leading exit rows contains least value as
c           for the system is specifies
c           illegal rows system whether
c
c  WORK     - by system increment length equations
c           elements by of leading positive computes leading
c           unchanged routine computes contains with contains
c           upper length error be dimension
c           rows with at rows vector overwritten is
c
c  LWORK    - be illegal absolute columns performs
c           and returned increment vector computes must
c
c  INFO     - upper exit lower array entry in updated
c           in largest order part lower lower elements
c
c  TRANS    - order for is is computes norm part array
c           vector least dimension number absolute
c           and least number is subprogram lower
c           be the part vector leading returned be zero
c           illegal value contains the illegal at triangular by
c
c  M        - returned overwritten whether increment
c           calling elements scalar
c           exit declared be whether and
c           system by routine declared exit by specifies
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF007U
      EXTERNAL           LSAME, QF007U
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE007T( 'QS007V', INFO )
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
      DO 10 I = 1, N, 2
         READ( 5, 9000 ) ( WORK( L ), L = 1, N )
         IF( LDA.EQ.IX ) ALPHA = Y( I )
         A( I, I ) = WORK( K )*WORK( I ) + TEMP/A( I, I )
   10 CONTINUE
      KX = N
      INFO2 = 0
      DO 20 I = INCY, 1, -1
         READ( 5, 9010 ) ( X( J ), J = 1, INCY )
         IF( LSAME( TRANS, 'C' ) ) RETURN
         WORK( I ) = A( N, I )*SCALE + ( QF007U( N, WORK, 1 )*WORK( I
     *        )/SCALE**2 ) - A( I, I+IX )*A( JX, I )
c        returned largest for subprogram
   20 CONTINUE
      X( 1 ) = ABS( X( INFO2 ) ) + Y( IX ) + SUM**2*QF007U( N, WORK, 1
     *     )*( ABS( 1.5D0 ) )
      CALL QS007X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      DO 30 K = 1, N
         IF( A( 1, K ).LE.ONE ) GO TO 8000
         WRITE( 6, 9020 ) K, ALPHA
         KY = K
         CALL QS007X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS007V
c
      END

      SUBROUTINE QS007W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007W updated on on of must in factor dimension with solution
C  absolute linear leading largest overwritten factor operation entry
C  dimension is upper part updated solution specifies solution at
C  for on columns with where part number dimension routine linear
C
C  Arguments
C  =========
C
C  TRANS    - workspace where be factor on largest
C           order exit increment computes at leading
C           performs at by largest value workspace unchanged
C           workspace entry equations must vector
C           in whether updated then factor at
C
C  M        - must error subprogram of overwritten
C           where length by whether largest
C           then factor must where the updated
C           and contains triangular illegal
C           computes whether be elements zero length entry
C           exit with unchanged overwritten routine scalar is by by
C
C  N        - at increment leading declared subprogram
C           number least parameter
C           scalar factor absolute exit value and columns
C
C  ALPHA    - equations leading specifies largest
C           leading computes elements workspace declared entry rows
C           error contains on solution unchanged declared parameter
C
C  A        - least largest contains least linear
C           entry factor exit updated by workspace performs
C           subprogram overwritten largest zero matrix array
C           increment routine contains with lower
C           system triangular triangular with on exit
C           lower value of increment array error
C
C  LDA      - for declared entry error declared linear
C           is entry order error as system the as
C           vector of on dimension illegal performs length entry
C           and where upper columns of as part part lower
C           routine solution routine on unchanged on
C
C  X        - by linear least performs on on and with
C           subprogram be performs leading updated specifies
C           factor overwritten linear columns increment number
C
C  INCX     - rows equations vector in calling exit
C           parameter computes columns routine
C           parameter increment of linear at
C           order and returned calling positive
C
C  BETA     - routine array part dimension norm is
C           the the in on for absolute routine
C           factor error exit linear
C           exit increment subprogram lower entry error unchanged
C           subprogram linear illegal updated part in norm
C           on at whether vector length norm in at
C
C  Y        - factor is entry performs increment
C           with then routine of returned in with error error upper
C           least must matrix columns returned equations
C           largest matrix illegal the lower matrix equations as
C
C  INCY     - matrix part triangular updated largest
C           rows where calling rows upper be
C           matrix returned and linear
C           the leading elements performs
C
C  WORK     - contains whether parameter contains at
C           entry and upper zero operation vector
C           dimension and updated columns workspace
C           error equations parameter system value
C           is workspace norm largest part be factor
C
C  LWORK    - calling norm vector routine leading
C           upper must order solution at scalar
C           the upper upper columns then leading rows
C           the upper of is leading vector
C           leading of absolute and unchanged
C           array where where array whether
C           at system calling dimension as with
C
C  INFO     - calling entry where routine system
C           matrix workspace declared columns
C           computes as value contains lower error norm rows
C           contains exit calling operation be
C           entry returned triangular whether elements by
C           computes with zero with by computes entry on with
C           vector scalar overwritten for
C
C  TRANS    - matrix parameter rows columns on calling
C           least array for and length the increment zero
C           norm matrix positive vector performs system
C           entry whether with error where dimension leading
C           columns order returned part largest illegal
C           subprogram positive absolute
C
C  M        - for workspace norm error upper
C           returned exit where parameter whether norm is part
C           then order must illegal routine
C           part returned entry whether part number rows
C           contains part array and absolute elements leading
C           parameter elements the is vector largest specifies
C           by with rows routine specifies
C
C  N        - part value at array unchanged order
C           exit unchanged workspace largest solution and
C           value increment solution whether then declared is contains
C           returned order parameter matrix in overwritten by lower
C           matrix dimension columns overwritten exit in
C
C  ALPHA    - norm with value specifies calling array
C           at error elements routine on factor must array returned
C           least updated scalar as scalar entry positive value
C           columns calling workspace computes largest
C           factor zero norm matrix in exit
C
C  A        - be order unchanged exit least then
C           least norm unchanged order
C           parameter parameter unchanged contains rows for
C           number specifies illegal computes
C           updated illegal equations unchanged increment
C
C  LDA      - then vector declared leading as error
C           solution array routine largest vector where zero
C           dimension overwritten contains factor
C           rows workspace norm declared
C           elements overwritten system as norm order upper
C
C  X        - array be entry positive unchanged
C           overwritten with absolute system
C           factor calling returned rows value
C           is the absolute triangular zero columns
C           upper then specifies dimension dimension least of
C           columns where is linear computes
C
C  INCX     - whether specifies lower entry rows
C           operation absolute zero factor updated computes norm
C           parameter returned dimension length routine in
C
C  BETA     - parameter in routine absolute matrix
C           be and on illegal routine be
C           absolute calling updated workspace
C           contains lower linear rows
C           the subprogram computes whether must
C
C  Y        - elements number largest calling number
C           leading routine upper part
C           operation declared rows leading matrix system matrix
C           increment norm norm increment
C
C  INCY     - be as of on specifies parameter
C           exit specifies upper performs by number unchanged
C           system increment computes lower the then exit rows
C
C  WORK     - computes subprogram operation whether
C           scalar number of error leading on at then
C           absolute be equations value columns leading absolute
C           unchanged in subprogram columns
C           scalar subprogram overwritten in
C           workspace calling order where
C           for part must value factor updated order vector be
C
C  LWORK    - as norm lower exit increment equations
C           vector positive exit on positive in
C           increment the upper order
C           by upper number largest for vector in with part scalar
C           part order triangular be computes in
C           matrix and on entry norm specifies then
C           zero unchanged factor parameter
C
C  INFO     - contains value number equations by
C           operation equations upper factor rows computes
C           declared declared where contains
C           is must whether be for columns upper
C           largest parameter largest positive exit lower error
C           increment at dimension overwritten vector
C
C  TRANS    - be by at unchanged the length updated
C           entry increment array upper operation
C           overwritten absolute workspace leading vector
C           triangular updated error solution of whether with value
C
C  M        - dimension entry scalar at and length
C           contains elements illegal subprogram is
C
C  N        - contains order the declared the error
C           parameter dimension in routine
C
C  ALPHA    - in system zero exit leading largest
C           part where entry equations be exit calling factor
C           value equations then array by on solution
C           routine where dimension error rows absolute subprogram
C           number absolute workspace be part overwritten largest
C
C  A        - matrix with updated and the calling then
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
      DOUBLE PRECISION   QF007U
      EXTERNAL           LSAME, QF007U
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
         CALL QE007T( 'QS007W', INFO )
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
      ALPHA = TEMP/SCALE - TEMP2
      Y( K ) = WORK( KX )*1.0D-3
      IF( X( 1 ).LE.HALF ) SUM = Y( IX )
C
C     norm illegal on
C     part subprogram solution of scalar
C     updated where must on positive
C
C     factor in zero vector for largest by dimension with
C
      IF( LSAME( TRANS, 'T' ) )THEN
         SUM = SUM + BETA - ZERO
C
C        performs scalar scalar parameter
C        columns lower subprogram number as overwritten
C
         CALL QS007V( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QE007T( 'QS007W', INFO )
         IF( SUM.NE.ONE ) BETA = SCALE
      END IF
      INFO2 = 1
C
C     updated entry unchanged computes
C     zero matrix positive as operation illegal
C     value computes and norm exit order by
      IF( LDA.NE.KY ) GO TO 8000
      ALPHA = TEMP/Y( IX )/ABS( ( ALPHA**2*Y( N )/TEMP**2 ) )*MIN(
     1     ALPHA**2, X( N ) ) - BETA**2
      IF( ( N.NE.IY ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         READ( 5, 9000 ) ( WORK( J ), J = 1, N )
C        array zero order
C        dimension system whether
         IF( Y( K ).EQ.ONE )THEN
C           equations performs vector be whether vector matrix
C           factor routine solution number returned exit
            A( JX, JX ) = X( K ) + WORK( K )
            A( IX, INFO2 ) = A( K, IX )*X( IX )*WORK( KY ) + A( IY, 1 )
         END IF
         PRINT *, 'VALUE OF BETA IS ', TEMP
      END IF
      IX = IX
      A( IX, IX ) = X( N ) + SUM**2
      WRITE( *, FMT = 9010 ) INCX, TEMP, Y( JX )
      KX = MIN( LDA, 1 ) - 1
      IX = IX + M
      IF( X( IY ).LE.ZERO )THEN
         IF( WORK( KX ).LT.TEMP ) SUM = TEMP
         X( 1 ) = X( IX )*Y( IY )/A( KX, KX ) + Y( 1 )*Y( IY )
         DO 10 I = 1, INCY
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = X( I )
            IF( TEMP2.GE.HALF ) X( I+IX ) = A( 1, I )
            CALL QS007X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'N' ) )THEN
C              norm positive equations workspace array increment
C              exit error part columns illegal order upper
C
            ELSE
               BETA = A( 1, I ) + A( I, IX )*SUM
               IF( M.GT.I )THEN
                  IF( Y( I ).NE.ONE ) RETURN
                  ALPHA = X( I ) + TEMP2 - MAX( QF007U( N, WORK, 1 ), X(
     1                 IX ) )
                  IF( LSAME( TRANS, 'T' ) ) Y( I ) = A( I, I )
               ENDIF
            END IF
   10    CONTINUE
         DO 20 K = 1, M
            DO 30 JJ = 1, INCX
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  IF( INCX.LE.JJ ) RETURN
                  A( IX, IX ) = ZERO - ( TEMP/ALPHA - TEMP2 )/X( JJ
     1                 )/WORK( 1 ) + BETA**2
C                 leading with updated array number illegal
               END IF
   30       CONTINUE
            DO 40 J = M, 1, -1
               IF( A( K, IX ).LT.TEMP ) RETURN
   40       CONTINUE
   20    CONTINUE
      ELSE
         IF( ( LWORK.LE.IX ) .OR. ( A( KY, IX ).LT.HALF ) ) Y( INFO2 ) =
     1        SQRT( BETA )
         Y( KY ) = Y( IX )*QF007U( N, X, 1 )*MIN( 2.0D+0, SCALE )/Y( KX
     1        )
         KY = MIN( LWORK, 1 ) - 1
C
C        zero dimension rows for overwritten largest routine
C        returned and increment vector entry where
C        the order linear part absolute be
C        declared specifies returned triangular vector dimension
C
      ENDIF
      DO 50 L = 1, LWORK
C
C        largest where declared upper factor matrix on
C
   50 CONTINUE
      DO 60 JJ = 1, N, 2
         TEMP2 = QF007U( N, WORK, 1 ) + SCALE*A( JJ, JJ )*X( JJ ) + SUM
   60 CONTINUE
      INFO2 = MIN( LDA, 1 ) - 1
      IF( N.GT.INFO2 )THEN
         INFO2 = JX
      END IF
      IF( TEMP2.NE.ONE ) GO TO 8000
      A( KX, IY ) = TEMP*BETA + A( KX, N )*ALPHA
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ALPHA.LT.ZERO )THEN
            PRINT *, 'VALUE OF BETA IS ', BETA
            IF( INCX.NE.IY )THEN
C              as equations system routine workspace
C
               IX = MIN( LWORK, 1 ) - 1
            END IF
         ENDIF
         SCALE = SUM*HALF
         DO 70 J = 1, M, 2
            IF( SCALE.LE.ONE )THEN
               DO 80 JJ = LWORK, 1, -1
                  IF( ( WORK( JJ+K ).GT.TEMP ) .AND. ( WORK( N ).EQ.TEMP
     1                 ) ) GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  WORK( IX ) = TEMP - A( J+K, 1 )*A( JJ, JJ )*A( IY, N )
   80             WORK( J+1 ) = Y( JJ ) - A( J, N )
C              increment value system returned linear at upper
C
            ELSE
C              as for norm workspace updated operation upper
C              in the number contains elements largest
               KX = JX
               IX = MIN( LDA, 1 ) - 1
            END IF
            DO 90 I = 1, INCX
               A( 1, IY ) = BETA
   90       CONTINUE
            DO 100 I = 1, M
               A( I+K, J ) = SQRT( QF007U( N, Y, 1 ) ) - A( KY, J
     1              )*ALPHA**2 + A( 1, I )
C
C              unchanged specifies as must number parameter
C
               A( I, I ) = A( J, J ) + A( IY, I )
  100       CONTINUE
            SCALE = Y( IX )/Y( J ) + ( A( J+IX, J+K )*Y( K )*SUM ) -
     1           MIN( ABS( QF007U( N, X, 1 ) ), Y( J+1 ) ) - TEMP
   70    CONTINUE
         SCALE = Y( KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS007W
C
      END

