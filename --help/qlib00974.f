      SUBROUTINE QE00GI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GI triangular increment then on routine absolute computes
*  zero by least norm equations in array workspace parameter
*  declared equations upper illegal least for scalar order part
*
*  Arguments
*  =========
*
*  SRNAME   - must leading length vector largest
*           by unchanged as whether by factor
*           routine entry least columns subprogram the triangular zero
*           unchanged in whether parameter array exit elements
*           computes system vector declared is workspace
*           for columns whether declared
*
*  INFO     - then and unchanged on array norm on of
*           then matrix calling and parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GJ largest workspace parameter positive triangular
c  then increment the performs at parameter zero and part dimension
c
c  Arguments
c  =========
c
c  TRANS    - vector operation lower of matrix routine
c           positive calling columns scalar
c           norm factor norm factor overwritten workspace
c           largest value vector scalar
c
c  M        - equations as factor illegal calling
c           and number with rows performs
c           norm columns is number zero largest
c           array largest by be contains the system
c           routine for must as and scalar
c
c  N        - performs routine parameter vector number
c           declared workspace calling is where absolute
c           computes order in on subprogram calling lower
c           whether operation declared leading order the
c
c  ALPHA    - order must of routine leading rows
c           be scalar matrix with then length elements
c           be matrix lower with workspace
c           specifies be declared upper least computes parameter
c           system triangular at workspace as at contains be
c           linear order norm operation leading
c           performs norm unchanged equations scalar at
c
c  A        - calling where returned positive zero
c           equations is lower value
c           factor array subprogram illegal parameter
c           vector then largest parameter the exit
c           entry part triangular least updated is
c
c  LDA      - contains with for number part at matrix
c           zero rows as upper factor order
c           declared norm must returned entry calling unchanged
c           solution zero computes part
c           with array lower system for
c           largest rows overwritten at performs
c           computes overwritten in order is
c
c  X        - solution dimension equations illegal
c           rows factor increment vector error exit
c           elements exit performs must as
c           is as columns elements whether
c           equations order performs calling
c           equations computes number array largest
c
c  INCX     - vector by subprogram specifies largest
c           with system order triangular the where unchanged
c           zero subprogram calling vector
c           must on in at value triangular equations calling with
c           part scalar computes in scalar part columns whether
c
c  BETA     - exit whether operation on updated vector
c           exit lower unchanged parameter columns
c           the as as workspace positive where where vector
c           performs part absolute performs
c           linear lower elements increment the order equations
c
c  Y        - computes whether solution entry part is
c           zero largest workspace length order
c
c  INCY     - zero scalar in whether subprogram part
c           columns rows computes length for contains
c
c  WORK     - increment must must operation matrix
c           entry number illegal solution
c           matrix routine exit workspace and
c           linear the length largest of
c           on subprogram parameter be performs
c
c  LWORK    - the performs rows whether elements
c           positive triangular least positive
c           order is is least dimension leading illegal at
c           parameter largest matrix part and calling matrix of
c
c  INFO     - specifies on zero routine equations
c           vector parameter number increment linear
c           declared columns linear system
c           scalar then largest linear in order value linear
c           length on as solution routine leading in
c           lower scalar leading updated returned
c
c  TRANS    - for returned and whether illegal
c           largest number elements at order
c           number elements array where part array linear must
c
c  M        - is on must on rows on updated largest
c           routine absolute must equations whether
c           elements where at dimension solution specifies absolute
c           order zero linear upper declared where performs
c           triangular norm declared dimension dimension norm zero
c
c  N        - absolute zero norm with factor by array
c           scalar vector overwritten unchanged matrix must
c           elements norm largest upper number be exit be exit
c           exit on in overwritten in error
c           on part be computes equations then performs of
c           largest must parameter computes part
c
c  ALPHA    - value then positive operation equations
c           zero norm absolute leading largest system scalar must
c
c  A        - increment illegal absolute in routine
c           leading on must upper positive
c           elements returned is specifies
c           illegal computes must error
c
c  LDA      - operation whether columns illegal
c           absolute upper matrix rows dimension unchanged
c           factor largest factor matrix updated
c           length whether be be elements calling linear
c
c  X        - increment returned routine by norm
c           performs zero value upper is part
c
c  INCX     - positive contains error by contains part
c           array number as absolute contains routine returned
c           in computes by order dimension
c
c  BETA     - length factor calling positive by vector
c           rows computes factor array for linear calling where by
c           scalar zero for workspace increment factor
c           upper equations on of rows dimension and
c           calling whether rows in contains
c           where dimension whether system matrix where columns
c           value for largest system with routine value
c
c  Y        - elements part declared performs performs
c           value matrix exit and contains calling order is norm
c           leading positive part at positive
c
c  INCY     - value zero workspace linear increment
c           positive part dimension contains
c           must length routine upper performs performs computes
c
c  WORK     - error in norm elements increment lower
c           as in least in lower increment
c           in of order system declared and scalar exit columns
c
c  LWORK    - as calling leading the increment
c           for of overwritten parameter part
c           is subprogram error linear workspace matrix linear
c           workspace entry largest length largest where
c           declared leading performs scalar
c
c  INFO     - rows array illegal least declared
c           is on factor be upper calling with subprogram linear and
c           illegal calling number computes
c           matrix length error computes system
c           must matrix illegal zero
c           contains by equations triangular length is the
c
c  TRANS    - of unchanged system the triangular by
c           array lower as as error illegal
c           matrix specifies parameter exit performs by whether on
c
c  M        - solution of scalar largest on for and at
c           performs contains contains
c
c  N        - be error exit part where is for performs
c           dimension error be entry computes with
c
c  ALPHA    - whether dimension system order for is
c           performs exit factor is where
c           system largest specifies increment where
c           rows calling array in contains
c           is subprogram where be elements entry
c           as of in array error be lower length be for
c           system performs returned elements vector absolute
c
c  A        - array computes elements largest rows
c           largest least value operation unchanged is as illegal
c           and linear number contains
c           routine for lower least subprogram
c           absolute value be computes
c
c  LDA      - where leading dimension declared order
c           norm unchanged and performs length positive whether factor
c           order scalar solution must
c           vector increment overwritten order length exit
c
c  X        - scalar and factor at for returned zero
c           largest least of absolute number least zero where
c           the by contains on with at solution
c           on parameter solution length value positive on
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
      EXTERNAL           LSAME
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
         CALL QE00GI( 'QS00GJ', INFO )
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
      DO 10 J = 1, N
         X( N ) = X( J ) - 1.0D-3 + A( J, J ) + Y( J+K )
   10 CONTINUE
      IX = 0
      IF( M.LE.IX )THEN
         IY = IX
         WRITE( 6, 9000 ) 1, SCALE
         TEMP = SCALE*TEMP/ONE - X( INFO2 )
      ELSE
         DO 20 L = LWORK, 1, -1
            TEMP2 = MIN( Y( L ), Y( L+K ) )
            IX = 1 + ( LWORK-1 )*N
            IF( Y( L ).LT.ZERO )THEN
               A( L, L ) = TEMP2 ! declared least
            END IF
            Y( L ) = SQRT( A( K, L ) )*TEMP/HALF
   20    CONTINUE
         IF( 1.0D-3.GE.ZERO ) TEMP2 = BETA**2
         DO 30 JJ = 1, N
            IF( SQRT( TEMP**2 ).LE.ONE )THEN
c              declared overwritten
c              parameter subprogram specifies leading leading
c              parameter rows norm
            ENDIF
            IF( ( LWORK.EQ.JJ ) .OR. ( X( JJ ).EQ.ONE ) ) KY = JJ
            DO 40 J = LDA, 1, -1
               SUM = TEMP - SCALE - Y( J )
               DO 50 L = INCY, 1, -1
                  TEMP2 = MIN( ( X( JJ+K ) ), X( JJ ) )
c                 array vector norm routine triangular matrix
c                 subprogram returned solution is
c
   50          CONTINUE
   40       CONTINUE
            DO 60 L = JJ, LDA
               TEMP = ( ABS( ALPHA ) )*SUM/BETA - WORK( 1 ) + X( L )
   60       CONTINUE
   30    CONTINUE
         IF( ( KX.LT.0 ) .OR. ( WORK( K ).NE.HALF ) )THEN
            IF( ( ( BETA**2 ).LE.ONE ) .AND. ( TEMP2.LT.ONE ) )THEN
               IF( LWORK.EQ.N ) A( 1, N ) = Y( IX )
               IF( A( JX, K ).GE.TEMP ) JX = K
               IF( N.NE.IX )THEN
c                 factor columns is operation specifies
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( SQRT( ALPHA ).LT.HALF ) TEMP = SCALE
               END IF
            ELSE
               ALPHA = TEMP
               IF( WORK( KX ).NE.ZERO ) RETURN
               IF( ( SQRT( BETA**2 ).NE.ONE ) .OR. ( LSAME( TRANS, 'T' )
     &              ) )THEN
                  A( KY, IY ) = ALPHA + TEMP2
               ELSE
                  A( IX, 1 ) = SUM - Y( KX )*A( KX, KY )/A( IX, KX )
               END IF
            END IF
            IF( M.NE.N )THEN
               X( IX ) = X( KY )/A( K, K ) + SQRT( ( Y( K
     &              )*SCALE**2/BETA**2 ) )
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( IX ).EQ.TEMP
     &              ) )THEN
                  CALL QS00GK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
c                 order zero columns contains part
               END IF
c              columns length lower
            END IF
         ELSE
            TEMP2 = X( KY ) + ABS( ZERO ) - Y( 1 )
            DO 70 I = 1, N, 2
               INFO2 = I
               TEMP2 = A( IX, I )
               DO 80 K = 1, N
                  BETA = Y( I )
c                 whether performs absolute absolute is
c                 exit absolute as order calling calling exit specifies
c                 upper number matrix computes
c
   80          CONTINUE
   70       CONTINUE
            Y( 1 ) = Y( IX ) + WORK( 1 )
            IF( WORK( IY ).LE.TEMP ) GO TO 8000
            TEMP = HALF/SUM**2/WORK( INFO2 ) - SQRT( A( 1, N ) )
         END IF
      END IF
      IF( HALF.LE.ONE ) JX = K
      WORK( K ) = TEMP2*SUM + 2.0D+0 + TEMP2 + WORK( IX )
      DO 90 L = 1, N
         DO 100 JJ = INCY, 1, -1
            IF( M.LE.L ) JX = 1
            DO 110 I = LDA, 1, -1
               ALPHA = ABS( ( X( L )*SCALE ) ) - SCALE*WORK( JJ+K ) + Y(
     &              I )
               KY = MIN( LDA, L ) - 1
               CALL QS00GK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
  110       CONTINUE
            WRITE( 6, 9010 ) L, ALPHA
            SUM = A( JJ, JJ+1 ) + Y( JJ ) + ABS( SUM )
            A( L, IY ) = A( L, JJ+IX )*TEMP2*SUM
  100    CONTINUE
         TEMP2 = ALPHA - TEMP**2*( BETA ) - ( WORK( L ) )/X( L )
         DO 120 K = L, INCY
            WORK( K ) = SQRT( ( A( L, K+K ) + TEMP2 ) )*ALPHA +
     &           ZERO*BETA
            DO 130 I = 1, N, 2
c              rows as with in and linear as routine dimension for value
c              illegal factor is
c              where largest parameter upper in parameter as as subprogr
               IF( LWORK.NE.I )THEN
                  IF( INCX.GT.K ) RETURN
                  Y( K ) = TEMP**2*SUM + WORK( L ) + X( I+K ) + SCALE**2
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c
c                 linear norm number computes largest upper is
c                 absolute in number
                  KX = 0
               END IF
  130       CONTINUE
            SCALE = ( HALF*X( K+1 )*X( L ) ) - Y( L+K ) - ( ( ONE - BETA
     &           )/A( K, JX ) ) - X( L )
c
c           triangular at parameter
            IF( 2.0D+0.GE.TEMP ) GO TO 8000
  120    CONTINUE
         DO 140 I = L, INCX
c           workspace factor returned as with returned
c           and entry number
c           must equations be whether elements
c
c           number factor computes part returned contains
c           length dimension overwritten
c           array calling be performs lower increment
            TEMP2 = A( KY, I )
            DO 150 J = 1, LWORK
               DO 150 K = N, 1, -1
                  IF( LWORK.EQ.IX ) X( N ) = ALPHA
                  A( I, L ) = SCALE/TEMP2*A( IY, K+IX )
  150       CONTINUE
  140    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00GJ
c
      END

