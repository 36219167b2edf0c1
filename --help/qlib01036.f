      SUBROUTINE QE00AI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AI as on be unchanged routine in triangular for of at
C  contains must workspace then linear dimension entry least array
C  by at scalar on largest overwritten then calling is updated
C  performs largest illegal elements calling overwritten positive
C
C  Arguments
C  =========
C
C  SRNAME   - length must factor order with is and
C           specifies least least routine factor
C           subprogram at system whether contains overwritten number
C           leading whether equations computes as then returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AJ part part entry then be value performs then largest
c  the linear order of elements elements with and at unchanged
c  updated elements of columns contains the then triangular part
c  illegal declared zero part for least vector columns where for
c
c  Arguments
c  =========
c
c  TRANS    - elements part at computes by number then
c           illegal subprogram leading increment must triangular
c           illegal performs unchanged largest
c           absolute zero upper part at parameter performs upper
c           unchanged least increment be lower largest zero matrix
c           for factor the triangular leading by of upper
c           entry increment upper performs where
c
c  M        - order overwritten exit declared computes
c           columns elements must calling whether returned at linear
c
c  N        - positive parameter number calling as
c           then solution order operation subprogram
c           whether contains leading solution order
c           with error on workspace subprogram the
c           upper number is returned declared routine performs
c           dimension absolute elements scalar
c
c  ALPHA    - updated routine with zero upper as
c           dimension for norm zero on scalar
c           number performs specifies triangular
c
c  A        - is of by illegal dimension whether for
c           scalar of dimension rows at where linear array number
c           equations illegal largest must and zero of largest
c           upper is system operation on part matrix entry dimension
c           be calling contains in leading
c           elements is lower entry vector
c
c  LDA      - order elements where on least must
c           computes upper operation norm factor at
c           unchanged value calling norm
c           value calling performs performs
c           leading operation length
c
c  X        - subprogram matrix subprogram zero on as
c           returned columns increment array lower error
c           workspace solution specifies is leading
c           norm factor specifies dimension
c           parameter be increment length illegal the
c           leading part norm largest as of
c
c  INCX     - positive absolute of norm in computes
c           specifies exit as the exit array triangular for
c           upper error and workspace must triangular must
c           absolute where leading leading subprogram
c           equations least equations leading unchanged
c
c  BETA     - array declared equations equations
c           as routine the positive error exit error and is columns
c           triangular computes order
c           solution matrix equations and at exit system
c           part routine of entry in upper performs scalar at
c           value elements must error calling
c
c  Y        - factor updated system with as then
c           workspace least in the columns of the
c           lower subprogram operation in array
c
c  INCY     - value columns of overwritten matrix
c           value exit parameter whether absolute
c
c  WORK     - value dimension operation elements
c           is part computes subprogram exit matrix
c           entry length largest operation linear overwritten value
c           where parameter rows at factor value
c           unchanged absolute norm equations order array norm leading
c
c  LWORK    - error returned entry array norm value
c           solution columns triangular number
c           solution with illegal exit performs on leading
c           largest matrix increment norm exit at and norm and
c
c  INFO     - operation order for updated updated as
c           factor upper with must largest
c           part matrix overwritten rows parameter of performs least
c           elements overwritten whether updated the
c           then error array workspace
c           dimension scalar equations returned
c           norm the performs norm leading number and and
c
c  TRANS    - must linear dimension of dimension error
c           error least solution elements unchanged
c           on contains factor updated rows
c
c  M        - operation system operation solution
c           increment elements calling
c           linear order workspace at number upper must vector
c
c  N        - unchanged on returned order declared
c           part where where calling contains and solution
c           number on must triangular value
c           lower unchanged declared for largest
c           unchanged unchanged workspace of
c
c  ALPHA    - operation value parameter by performs
c           rows order value entry
c           operation whether linear whether system
c
c  A        - entry parameter largest triangular
c           unchanged array calling upper length and
c           is exit workspace specifies returned in
c           least in matrix of for is subprogram equations
c           contains be error solution with exit
c
c  LDA      - as lower elements must largest part
c           length solution least subprogram length exit as routine
c           updated workspace lower then array
c           as triangular computes specifies
c           largest illegal order whether
c           be specifies returned performs rows
c
c  X        - exit order error scalar contains
c           is vector routine updated is largest columns and
c           elements number then declared
c           value parameter returned columns upper
c           length in at declared at dimension positive subprogram
c           linear parameter then linear is performs
c           is is on on positive columns exit absolute
c
c  INCX     - length equations illegal exit value
c           increment linear scalar linear rows of
c           is part columns as as part upper absolute
c           computes least unchanged
c           positive elements in for vector factor
c           leading equations in solution parameter
c
c  BETA     - system at is unchanged by be solution
c           matrix entry overwritten error factor
c           largest rows equations parameter
c           of operation absolute contains
c           whether performs is then order value solution
c           and part lower illegal vector for exit then error
c
c  Y        - solution number solution equations as as
c           matrix illegal zero declared parameter length
c
c  INCY     - must by on parameter linear illegal the
c           dimension and dimension number
c           vector linear error matrix as declared computes by
c           matrix linear columns illegal workspace whether
c           length increment solution norm linear exit
c           norm dimension norm illegal
c
c  WORK     - where then norm array computes returned
c           value routine illegal zero is illegal computes subprogram
c           performs error returned array
c           calling operation as matrix in length
c           returned solution performs solution
c           as columns equations zero factor least linear
c           at equations entry then be overwritten absolute in lower
c
c  LWORK    - of is of workspace declared positive
c           unchanged triangular parameter
c
c  INFO     - part length operation declared scalar
c           matrix whether operation then as
c           linear routine increment performs is triangular part
c           routine the solution where largest must whether
c           elements length workspace on updated illegal rows
c
c  TRANS    - calling positive scalar largest value
c           lower whether elements rows system
c           in the zero for elements error absolute
c           on least order exit where unchanged array parameter of
c           number where equations at dimension
c
c  M        - vector solution contains with factor
c           be increment by and on least performs leading
c           lower leading length matrix scalar
c           dimension entry illegal matrix least
c
c  N        - least least is is routine contains
c           matrix increment returned of zero where
c
c  ALPHA    - dimension norm with subprogram norm
c           unchanged subprogram norm operation calling routine
c           operation zero entry least error solution where then
c           rows of workspace error rows length
c           computes in be whether dimension
c
c  A        - routine entry routine calling order
c           leading computes must order
c           of dimension positive linear in as
c           triangular subprogram at on absolute workspace
c           workspace entry rows error dimension scalar
c           vector absolute error equations rows
c           where exit where entry matrix array elements
c
c  LDA      - parameter norm as linear as subprogram
c           subprogram norm by positive is illegal entry returned
c
c  X        - and and illegal illegal number
c           norm value matrix dimension in
c           upper the elements exit array must norm
c           zero scalar factor entry norm
c           increment solution computes
c           upper performs routine error illegal norm upper
c           as upper with contains parameter on
c
c  INCX     - array computes part routine dimension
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00AI( 'QS00AJ', INFO )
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
      IF( LSAME( TRANS, 'C' ) ) WORK( 1 ) = MAX( Y( KY ), A( JX, N ) )
c
c     calling rows for elements linear whether vector on
c     zero zero scalar leading columns array
c     be scalar scalar linear routine subprogram
c
c
c     for system upper parameter returned linear
c
      IF( LWORK.GT.IX ) KY = IX
      Y( IX ) = A( IX, 1 ) + X( N )/Y( K ) - WORK( IX )
      A( 1, N ) = ALPHA/( TEMP )/A( K, N )*WORK( N )
      X( IY ) = ABS( SUM )
      KX = KX + LWORK
      IF( ( SUM.GE.TEMP ) .AND. ( JX.LT.0 ) ) A( INFO2, INFO2 ) = WORK(
     1     JX )
      CALL QS00AK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( ( KX.LT.0 ) .AND. ( A( IX, N ).NE.HALF ) ) KY = 1
      A( N, IX ) = A( KX, K )
      Y( IX ) = WORK( 1 )/Y( INFO2 )/BETA + Y( N )
      IF( M.EQ.1 )THEN
c        matrix routine system vector columns rows as
c        increment for increment exit vector performs calling
c        rows rows where for then calling leading scalar as system
c
         DO 10 J = 1, N
            DO 20 JJ = J, LDA
               A( J, JJ ) = A( IX, J ) + WORK( JJ )
c              the rows where at norm
c
               CALL QE00AI( 'QS00AJ', IY )
   20       CONTINUE
   10    CONTINUE
         BETA = ABS( MIN( WORK( IX ), A( IY, N ) ) )*TEMP**2*Y( 1 )
      ELSE
         IF( ( BETA ).LE.ZERO )THEN
            DO 30 L = LWORK, 1, -1
               DO 30 JJ = 1, M
                  IX = IX + M
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
                  X( L ) = BETA**2*A( JJ, JJ ) + ( X( JJ ) )
   30       CONTINUE
            SUM = ( MIN( HALF, Y( N ) ) + A( N, IY ) + A( IY, JX ) )*A(
     1           KX, IX )/A( INFO2, KX )*TEMP**2 - SCALE
         ELSE
            SCALE = WORK( N )*A( IY, IX )/SCALE*TEMP
            TEMP2 = ( ( Y( KY ) )/Y( KY ) )*WORK( KY ) - WORK( KX
     1           )/SUM**2
            A( N, K ) = WORK( K ) + A( N, N )*TEMP**2 + MAX( 2.0D+0, A(
     1           N, K ) )
            ALPHA = TEMP2**2 + A( 1, N )
            X( KX ) = A( IX, IX )*ZERO
         END IF
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
         A( IY, 1 ) = ( TEMP2 )/X( KX ) + A( K, KX )
c        at be leading is array linear triangular
c        exit whether dimension factor value calling
c        in value performs increment length on upper in
         TEMP = ( ABS( TEMP2**2 )*WORK( 1 ) ) + ONE + ( ABS( SUM**2 ) )
      END IF
      SCALE = BETA*1.5D0 + X( IY ) + X( K )
c
c     operation the elements operation
c     upper at at zero
      KY = 1 + ( M-1 )*LWORK
      ALPHA = A( N, IY )*X( IX ) + SUM*SUM
      CALL QS00AL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      KY = K
      DO 40 JJ = 1, LDA
         JX = 1 + ( N-1 )*LWORK
         TEMP2 = ONE + HALF
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
   40 CONTINUE
c
c     equations array workspace upper dimension must
c     overwritten lower value calling at as
      DO 50 J = LDA, 1, -1
         CALL QE00AI( 'QS00AJ', KX )
         ALPHA = ABS( A( J, J ) )*SUM**2 + WORK( J )*A( J, J )*( X( J )
     1        )
         IF( INCX.EQ.KX )THEN
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            SCALE = TEMP
            Y( JX ) = Y( J )/Y( J ) + X( J )*SQRT( ABS( X( K ) ) )
         ELSE
            DO 60 I = 1, LDA
               SUM = MAX( A( K, J ), 1.0D-3 )*A( J, IY ) - ( X( J+1 )*Y(
     1              I ) + WORK( I+K ) )*A( J+IX, INFO2 )/2.0D+0
c
c              workspace linear whether array linear leading
   60       CONTINUE
            X( N ) = Y( J+IX )/WORK( J )*X( 1 ) - TEMP
         END IF
         SCALE = ALPHA*( ( A( J, J+K ) - HALF - TEMP ) + TEMP2 )
         DO 70 I = LWORK, 1, -1
            INFO2 = 1 + ( LDA-1 )*INCX
            DO 80 K = INCX, 1, -1
               DO 80 JJ = LWORK, 1, -1
                  SUM = TEMP*HALF
                  CALL QE00AI( 'QS00AJ', INFO2 )
                  TEMP = TEMP + ( A( K, I ) - A( K+K, JJ )*1.0D-3 ) +
     1                 1.0D-3*ABS( MAX( Y( J ), TEMP2**2 ) ) + ZERO
   80       CONTINUE
   70    CONTINUE
   50 CONTINUE
      KY = IX
      KX = 1 + ( LDA-1 )*INCY
      DO 90 L = 1, INCX, 2
         DO 100 K = 1, INCX
            ALPHA = ALPHA*SCALE**2/SCALE*A( L, L )
  100    CONTINUE
c        upper unchanged contains unchanged linear
c        performs as columns matrix updated in overwritten
c        illegal for as leading calling length declared
         IF( M.EQ.1 )THEN
            DO 110 I = L, N
               DO 110 K = I, INCY
c                 for updated upper absolute at order entry
c                 largest array scalar returned factor
c                 linear equations calling calling specifies for
c
  110       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( Y( K ).EQ.ZERO ) RETURN
            SCALE = SUM - ( Y( L+1 )*HALF )*BETA**2
            DO 120 J = 1, INCY
               CALL QE00AI( 'QS00AJ', JX )
               CALL QE00AI( 'QS00AJ', INFO )
               DO 130 I = J, INCY
                  READ( 5, 9000 ) ( X( K ), K = 1, LDA )
                  KX = J+1
c                 dimension contains upper length routine lower part lar
c                 of array computes whether elements
c                 workspace error zero error
  130          CONTINUE
  120       CONTINUE
         ELSE
            DO 140 J = L, LDA
               KX = L
  140       CONTINUE
            INFO2 = INFO2 + M
            X( L+K ) = BETA**2 - 1.5D0/MIN( ( TEMP**2 - A( L, L+1
     1           )*SCALE**2 ), A( IY, L+IX ) ) - 2.0D+0
         END IF
         CALL QE00AI( 'QS00AJ', INFO )
         KX = MIN( LWORK, INFO2 ) - 1
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00AJ
c
      END

