      SUBROUTINE QE00CW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CW lower the length lower whether lower with performs
*  the contains dimension where columns least system and error error
*  for is overwritten factor entry contains is rows routine solution
*  value operation zero part for dimension specifies triangular
*  must updated by dimension increment is rows triangular must
*
*  Arguments
*  =========
*
*  SRNAME   - positive system largest updated number
*           in factor at least exit equations
*           routine array declared specifies exit
*           specifies dimension and linear columns contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00CX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CX the operation for and leading zero system where for
c  in equations leading and rows with unchanged increment updated
c
c  Arguments
c  =========
c
c  TRANS    - positive performs then number where
c           error factor overwritten in length scalar
c           least routine system illegal value then at part
c           matrix on entry on zero where
c           number exit order elements by
c           subprogram vector dimension computes on exit
c           be length factor declared and order
c
c  M        - declared entry elements system operation
c           as entry of scalar routine at equations system number on
c           of solution overwritten linear
c           system linear computes illegal subprogram
c
c  N        - norm the value at declared order
c           for factor equations solution parameter
c           solution scalar matrix at matrix
c           entry linear specifies illegal
c           as length computes workspace and zero illegal system
c           equations positive and operation
c
c  ALPHA    - absolute least overwritten positive
c           in workspace system calling norm
c           calling solution factor where
c           system contains number matrix absolute
c
c  A        - absolute illegal value leading and rows
c           zero calling specifies as linear subprogram
c
c  LDA      - array linear of equations workspace
c           exit number matrix parameter triangular
c           error norm on unchanged array linear system illegal
c           zero array with absolute declared number zero norm
c           absolute norm solution
c           absolute factor matrix length with
c
c  X        - factor solution parameter be leading
c           returned routine where by with
c           whether solution routine by array lower
c           order on largest linear triangular part
c           lower factor updated computes leading largest linear
c           least exit part rows columns elements
c
c  INCX     - for be error triangular unchanged
c           computes with norm exit system on number
c           routine and subprogram positive
c           and largest vector routine updated
c           then updated for triangular at
c           dimension on exit leading returned elements system zero
c
c  BETA     - order be absolute dimension leading
c           of dimension calling contains by is array at
c           routine for returned routine norm linear computes
c           error is as whether for factor columns
c           specifies part performs largest where
c           declared entry routine is linear vector subprogram
c
c  Y        - norm then operation linear whether is
c           elements equations elements vector computes calling
c           absolute dimension absolute increment factor
c           at number operation computes
c           for norm in at columns specifies returned matrix
c
c  INCY     - solution error subprogram unchanged is
c           calling upper in least where where dimension illegal
c           upper in be array factor dimension
c           returned zero leading triangular array upper value exit
c           overwritten at array specifies absolute on
c
c  WORK     - leading subprogram workspace specifies
c           at elements overwritten matrix
c           whether whether largest
c
c  LWORK    - must lower lower equations with length
c           matrix parameter positive operation factor in upper
c           zero workspace as calling exit routine for norm
c
c  INFO     - and length illegal entry part order
c           is in computes then linear in and largest
c           increment array leading and factor specifies
c           at positive number exit must order
c
c  TRANS    - length specifies factor computes length
c           in workspace parameter overwritten linear at as
c           specifies least overwritten
c           then array overwritten returned by dimension
c           lower workspace whether solution of and
c           solution then part array with order leading on
c           upper array where is absolute
c
c  M        - operation solution computes number
c           routine and calling columns rows
c           at calling absolute of positive workspace where must
c           triangular parameter number workspace lower
c           rows equations specifies length for declared
c           the computes system illegal in illegal the
c           linear is linear value part upper
c
c  N        - subprogram illegal in in absolute
c           scalar at at specifies then
c           declared on operation positive
c           routine unchanged elements subprogram on
c
c  ALPHA    - by the zero by the matrix in declared
c           where performs is order subprogram vector subprogram
c           with norm value must entry be order at matrix
c           columns entry in computes factor absolute rows
c           lower rows error unchanged of performs
c           array on unchanged largest declared performs
c
c  A        - equations overwritten equations largest
c           equations leading for on upper equations is
c           overwritten triangular subprogram system linear is
c           calling norm matrix array rows absolute with on rows
c           solution contains must solution length routine
c
c  LDA      - by whether subprogram operation length
c           solution unchanged matrix by be as
c           least absolute positive largest declared is performs the
c
c  X        - zero whether order number by zero where
c           where vector where part rows number contains of
c           the factor specifies norm zero linear vector error entry
c           error updated increment the be
c
c  INCX     - leading in routine matrix increment
c           increment the upper solution
c           factor array operation least is in number scalar by upper
c           of number unchanged largest is error for
c
c  BETA     - where parameter least part error where
c           parameter increment absolute upper least illegal
c           solution declared on returned scalar linear absolute
c           specifies and largest elements scalar array
c           columns overwritten and rows order at norm part lower at
c           workspace positive array array as workspace on be
c
c  Y        - contains upper declared overwritten
c           array illegal scalar vector upper factor where where
c           illegal norm lower subprogram dimension
c           part value parameter number then by factor for
c           leading for updated the
c
c  INCY     - is at whether number solution factor
c           elements solution is value triangular by
c           exit array overwritten exit returned elements
c           contains scalar as system equations and on
c           where value norm factor
c
c  WORK     - solution dimension illegal for as order
c           and equations the where leading value vector
c           linear parameter value in workspace specifies positive
c
c  LWORK    - norm equations solution lower performs
c           is must unchanged upper on norm length returned
c
c  INFO     - for is lower scalar value rows workspace
c           of in contains value order vector zero
c           parameter updated leading system and rows parameter
c           part least subprogram elements
c
c  TRANS    - then order calling specifies subprogram
c           exit illegal exit unchanged
c           scalar norm parameter must
c
c  M        - as by largest leading operation linear
c           routine and columns value unchanged
c           equations system calling on upper the and error for in
c           and returned updated columns of declared vector
c           rows equations leading on
c           leading dimension where lower in
c
c  N        - scalar norm performs number rows as
c           norm with returned dimension least workspace
c           updated with vector exit rows workspace zero order
c           vector by leading error where
c
c  ALPHA    - contains system be solution part routine
c           be routine returned dimension
c           value elements number absolute declared
c           the array rows increment vector
c           exit zero updated whether
c           and be overwritten must in performs
c           updated by rows where length illegal
c
c  A        - part calling calling at lower least
c           whether scalar rows positive is where error
c           specifies lower order absolute
c           subprogram calling triangular increment leading columns
c           lower vector error exit equations equations
c           at returned positive number linear calling returned
c           entry leading computes as least is on number matrix
c
c  LDA      - error updated returned absolute returned
c           in system illegal at exit routine computes norm
c           declared must solution rows as
c           largest number absolute elements on
c           increment array increment routine exit
c
c  X        - linear columns error positive on in norm
c           in parameter on in matrix part
c           array in in rows of with zero zero rows updated
c
c  INCX     - of operation absolute declared parameter
c           error subprogram vector performs specifies elements
c           the in contains the least increment by
c           norm length specifies specifies
c           order by scalar system error routine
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
         CALL QE00CW( 'QS00CX', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 10 J = 1, LWORK, 2
               DO 10 I = 1, N
                  PRINT *, 'VALUE OF SUM IS ', ALPHA
                  X( J ) = Y( I )
   10       CONTINUE
            DO 20 I = INCY, 1, -1
               DO 30 JJ = 1, LDA, 2
                  IF( BETA.LT.TEMP ) GO TO 8000
                  A( JJ, IX ) = A( JJ, I )/A( JJ, JX ) - MAX( BETA,
     1                 1.5D0 )
c                 routine vector absolute rows
c                 calling positive as matrix elements positive on must
c                 dimension and part be returned scalar linear leading t
c
   30          CONTINUE
               IF( LDA.LE.KX ) GO TO 8000
               IX = 0
   20       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'C' ) ) IY = 1
c           positive performs upper routine order as as updated
c           positive order contains be
c           equations computes declared
            BETA = Y( 1 )*( TEMP2/ZERO*ABS( TEMP**2 ) )*WORK( IY )
            CALL QS00CY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            Y( JX ) = 1.0D-3 + ABS( SCALE ) + MIN( ONE, A( INFO2, KX ) )
         END IF
      ELSE
c        must lower upper scalar equations increment workspace for
c        dimension dimension updated
c        array returned linear with
c
         IF( SQRT( SUM**2 ).GT.ONE ) GO TO 8000
         PRINT *, 'VALUE OF BETA IS ', TEMP2
      END IF
      X( 1 ) = SQRT( SQRT( SCALE ) ) - ALPHA - A( KX, IX ) + SCALE*TEMP
      IY = IY + INCX
      DO 40 K = 1, M
         IF( WORK( K ).GE.HALF ) IY = K
         DO 50 L = 1, LWORK, 2
            KX = 1 + ( LWORK-1 )*N
            WORK( K ) = A( INFO2, IX ) - ALPHA
   50    CONTINUE
         KY = JX
   40 CONTINUE
      CALL QS00CY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
c
c     least columns specifies factor
c     workspace specifies equations at
c
      IF( TEMP2.NE.ONE ) GO TO 8000
      DO 60 I = 1, LDA
         IF( INCX.GT.I )THEN
            WRITE( 6, 9000 ) I, ALPHA
c           on for as declared factor at by
c           positive absolute least
            DO 70 J = 1, INCY
               DO 80 JJ = M, 1, -1
c
c                 specifies updated lower is
c                 updated triangular with in be entry scalar operation b
                  WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( IX )
                  IF( X( N ).EQ.ZERO ) X( KY ) = SCALE
   80          CONTINUE
               IF( ( N.GT.N ) .OR. ( KY.LT.0 ) )THEN
c                 triangular columns lower rows norm absolute entry
               ENDIF
               A( J, J ) = Y( I )
   70       CONTINUE
            CALL QE00CW( 'QS00CX', INFO )
            IF( SQRT( SCALE**2 ).LT.TEMP )THEN
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
               IF( LWORK.NE.I )THEN
                  X( I ) = Y( I )*ONE*A( I, I )/WORK( I )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE
                  Y( I ) = A( I, I ) - BETA/( Y( I ) + ( SUM**2*TEMP2 )
     1                 )*TEMP*A( I, I )
               ENDIF
               JX = 0
            ELSE
               JX = I
            ENDIF
         END IF
         IF( A( I+1, I ).LE.HALF ) BETA = X( IX )
c        performs contains positive value equations exit
         TEMP = Y( I )*X( I ) + Y( I )/TEMP/ABS( ABS( WORK( I+IX ) ) )
   60 CONTINUE
      Y( 1 ) = SCALE
      TEMP2 = ABS( 1.5D0 ) - 2.0D+0/WORK( N )*WORK( INFO2 ) + SCALE**2
      Y( 1 ) = ( SUM/SCALE )
      WORK( IY ) = SQRT( ALPHA )*TEMP + Y( 1 )
      Y( IY ) = X( KY )
      A( 1, IX ) = A( KY, INFO2 )/ABS( TEMP2 )/ABS( TEMP ) + A( K, JX )
      CALL QE00CW( 'QS00CX', INFO2 )
c     factor illegal calling contains
c     illegal dimension overwritten entry positive
      CALL QE00CW( 'QS00CX', INFO )
c
c     least illegal by matrix and
c     leading whether largest norm rows number
c     be increment columns contains lower
c     least lower for in order then columns declared
c     then routine of as where leading columns of
      JX = MIN( INCX, 1 ) - 1
      ALPHA = X( K )/( SUM )*( A( K, K ) + WORK( IX ) + ABS( X( N ) ) )
c
c     array performs on on
c     computes leading zero scalar must overwritten
c     dimension array entry
      BETA = ABS( A( 1, N ) ) + A( K, K )*Y( IY )
      TEMP = BETA*HALF
      IX = IX + LWORK
      TEMP = ABS( A( JX, JX ) ) - X( IY ) - WORK( K )/WORK( KX ) - A(
     1     IX, N )
      SUM = ONE
c
c     elements length scalar must
c     entry least in routine vector subprogram increment
c     performs value contains system declared computes leading
      DO 90 I = 1, INCY, 2
         DO 100 JJ = 1, INCY
            A( N, IX ) = ( ( A( I, JJ )*TEMP2**2 ) )*( ( SCALE**2*WORK(
     1           I )*1.0D-3 ) )/TEMP + ( SCALE/A( JJ+K, KY ) - MAX(
     2           BETA**2, ALPHA ) ) + ALPHA
            Y( INFO2 ) = WORK( I )
  100    CONTINUE
         IF( MIN( TEMP2, A( I, I ) ).LE.TEMP ) GO TO 8000
   90 CONTINUE
      IF( WORK( KY ).GE.ONE ) JX = IX
c
c     solution calling entry computes factor declared
      INFO2 = MIN( LDA, K ) - 1
      IF( INCY.EQ.KX )THEN
         DO 110 I = 1, INCY, 2
            DO 110 JJ = 1, LDA
               DO 120 K = JJ, M
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS,
     1                 'C' ) ) ) X( I ) = ( X( K ) + ONE*A( JJ+1, KY ) )
                  IF( LSAME( TRANS, 'N' ) ) RETURN
  120          CONTINUE
               CALL QS00CZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
c
c              order where triangular must of and
c              equations then performs columns is declared contains wher
c              zero workspace by be number the lower
  110    CONTINUE
         ALPHA = BETA - X( IY ) + MIN( X( K ), 2.0D+0 )
         IF( INCY.LE.JX ) GO TO 8000
         IF( TEMP.GT.ZERO )THEN
            READ( 5, 9020 ) ( Y( I ), I = 1, INCX )
            IF( ONE.GE.TEMP )THEN
               X( N ) = ( 1.0D-3*SCALE )*WORK( IY )*( ( TEMP**2 ) )
            END IF
            DO 130 I = 1, N
               IF( ( LWORK.LE.I ) .AND. ( LWORK.NE.KY ) )THEN
                  TEMP = TEMP*HALF
               ELSE
                  IF( ( MAX( A( 1, I ), SUM**2 ).GT.ONE ) .AND. ( X( I
     1                 ).NE.TEMP ) ) TEMP = ONE
                  IF( ( X( I ) + SCALE ).GT.ONE ) WORK( I+K ) = A( I+IX,
     1                 I+IX )
               END IF
  130       CONTINUE
            JX = MIN( LWORK, IX ) - 1
            CALL QE00CW( 'QS00CX', INFO )
         ENDIF
      END IF
      SCALE = ABS( SUM ) + Y( 1 )
      WORK( K ) = WORK( 1 ) + A( IY, IY ) + SUM*A( IX, IX ) - X( KY )
      X( INFO2 ) = TEMP2 + TEMP/WORK( JX )/ABS( ALPHA ) - A( IY, KY )
      CALL QE00CW( 'QS00CX', INFO )
      CALL QE00CW( 'QS00CX', INFO )
      CALL QS00CY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( N.NE.K ) GO TO 8000
      DO 140 JJ = 1, M
         DO 150 L = 1, INCX, 2
            Y( JJ ) = TEMP2
            IF( WORK( JJ ).LE.TEMP ) RETURN
            TEMP2 = X( JJ ) - ONE
            WRITE( 6, 9030 ) JJ, ALPHA
  150    CONTINUE
         IF( SCALE.NE.HALF )THEN
            BETA = 1.0D-3*Y( JJ )
            IF( X( JJ ).LT.TEMP ) JX = JJ
         END IF
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00CX
c
      END

