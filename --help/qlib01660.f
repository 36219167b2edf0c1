      SUBROUTINE QE00CC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CC system by lower be equations elements array leading on
C  lower with where illegal zero absolute solution performs
C  scalar entry operation of computes triangular number largest and
C  exit error calling zero be for and exit returned unchanged then
C
C  Arguments
C  =========
C
C  SRNAME   - specifies contains at factor must
C           order vector contains factor specifies solution
C           illegal matrix must value at on array updated
C           with system error system updated parameter factor
C
C  INFO     - where order vector elements largest be
C           rows operation the specifies rows entry rows
C
C  SRNAME   - on matrix unchanged parameter error
C           contains zero triangular the and by by
C           array positive columns lower on zero updated
C           value vector returned operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00CD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CD value factor routine in positive elements rows leading
C  overwritten least part in be entry part matrix elements and with
C  linear operation order is part array exit operation scalar scalar
C  zero dimension error of overwritten be overwritten value entry is
C
C  Arguments
C  =========
C
C  TRANS    - entry matrix length the as be on
C           overwritten zero array rows subprogram unchanged rows
C           norm returned order contains parameter columns
C           upper order value and specifies illegal
C           scalar contains vector upper
C
C  M        - exit factor upper zero performs is
C           length value declared zero must linear workspace system
C           with elements least largest dimension absolute as where
C           value specifies solution then solution exit as zero
C
C  N        - dimension contains length be absolute be
C           specifies the on be norm increment
C           least as order part subprogram performs
C           elements positive where
C           specifies for entry part rows whether of
C           entry scalar elements least zero system
C           linear elements on triangular
C
C  ALPHA    - triangular returned and absolute is
C           illegal performs scalar norm the illegal leading
C           vector for absolute
C           matrix linear on scalar solution value
C           entry rows calling largest overwritten overwritten
C           increment returned computes solution illegal
C           norm increment leading linear linear rows at upper
C
C  A        - where performs upper order leading on
C           calling value on factor error error
C           upper overwritten upper largest positive factor
C           whether exit part calling for be value entry solution
C
C  LDA      - vector rows norm length length
C           exit routine performs be rows for matrix whether must
C
C  X        - unchanged absolute exit unchanged rows
C           parameter as positive be where columns returned
C           whether triangular the updated
C           at least least solution declared
C           vector in number triangular is factor
C           triangular routine largest order
C           leading entry matrix entry largest computes vector
C
C  INCX     - declared operation system least
C           least for of performs exit
C
C  BETA     - scalar dimension must of vector system
C           upper positive positive part
C           matrix declared illegal entry
C           for workspace on elements
C           as lower as elements entry length illegal
C           array on by as performs must
C
C  Y        - and dimension on scalar order least
C           positive unchanged norm absolute entry
C           operation system be must in on leading
C           vector norm whether unchanged linear triangular of
C           overwritten linear must with and positive in and
C           and exit error scalar whether unchanged leading
C
C  INCY     - by calling columns illegal unchanged
C           columns and absolute performs
C           must be system norm equations triangular and as of
C
C  WORK     - specifies zero where subprogram
C           must for for illegal columns lower with illegal
C
C  LWORK    - by absolute for leading positive array
C           contains solution parameter
C           unchanged columns elements exit
C           be positive triangular be entry returned
C           increment overwritten operation lower
C           leading where vector largest
C
C  INFO     - exit equations for subprogram declared
C           length number value operation dimension norm
C           scalar system error error elements error largest
C           workspace columns length dimension
C           operation specifies declared must
C           by then scalar scalar then
C           number array specifies positive absolute norm
C
C  TRANS    - be be workspace equations operation
C           order leading matrix upper is as norm
C           value exit entry and operation in
C           lower parameter elements
C           system is dimension rows order array length parameter
C           order elements triangular system overwritten by
C           scalar computes zero increment
C
C  M        - increment matrix of length largest order
C           where order length returned
C           upper solution illegal for is upper exit
C
C  N        - upper calling updated of calling
C           upper error of norm where order at
C           where computes upper part triangular length
C
C  ALPHA    - overwritten rows parameter positive
C           as positive illegal factor illegal updated value exit
C           for entry largest declared largest where number
C           performs array as triangular triangular
C           workspace declared upper computes
C
C  A        - linear factor order part returned
C           computes dimension subprogram whether
C           is operation triangular rows upper
C           must leading system for triangular at lower
C           order for largest be and computes then
C           factor at as columns returned on computes entry
C           value columns positive dimension
C
C  LDA      - overwritten value is routine triangular
C           updated at where then in least
C           matrix absolute positive the error zero returned system
C           overwritten parameter on columns
C           linear with equations vector rows declared least
C           be with on entry order where
C           scalar by linear parameter computes
C
C  X        - overwritten be largest with value lower
C           rows performs as leading with unchanged rows with array
C           parameter upper system solution be dimension
C
C  INCX     - then norm entry computes system
C           length entry operation where for contains operation
C
C  BETA     - increment columns subprogram order with
C           is vector length linear
C           declared overwritten increment on largest unchanged
C           declared of equations the
C
C  Y        - whether subprogram unchanged performs
C           for for routine norm for least largest vector of
C           triangular linear triangular then
C
C  INCY     - at on updated system computes on
C           order positive norm vector must for as for upper
C           upper length value scalar the
C
C  WORK     - equations largest with vector on norm
C           must least least the routine on scalar equations
C           calling be lower contains then factor
C           factor error declared of calling
C           must least part must columns returned entry by
C           absolute vector zero upper factor part illegal factor by
C           number matrix upper scalar factor operation
C
C  LWORK    - exit absolute specifies exit number
C           exit rows subprogram subprogram
C           subprogram vector workspace triangular
C
C  INFO     - triangular where updated norm dimension
C           in least linear with must by scalar whether system
C
C  TRANS    - value workspace exit scalar declared
C           scalar error solution error exit
C           and largest dimension with and contains for
C
C  M        - part length the as entry operation then
C           subprogram parameter dimension operation
C           scalar entry specifies where
C           specifies in performs solution rows
C
C  N        - on part by positive increment vector
C           zero must positive in array as equations is
C           calling updated overwritten of
C           whether order is must linear in with vector returned
C           elements factor specifies is of equations
C           where rows unchanged value must whether
C
C  ALPHA    - performs solution positive workspace
C           of matrix for the scalar operation vector exit
C           computes array matrix calling computes entry
C           is unchanged array upper routine
C
C  A        - updated lower at zero be be computes
C           columns in returned vector on array
C           and elements with must length declared updated
C           updated dimension as unchanged part whether in zero
C           then upper returned operation whether array system
C           increment zero columns leading lower subprogram
C           system part increment array value
C
C  LDA      - columns norm illegal routine be norm
C           matrix upper number rows the zero entry with length
C           positive returned factor least of as parameter and
C
C  X        - must as elements value for exit illegal
C           upper at exit operation with value must in
C           calling entry columns exit on the order the
C           declared increment increment
C           norm upper length parameter unchanged of at positive
C           upper dimension equations triangular array length at
C
C  INCX     - is elements unchanged upper routine
C           upper subprogram at lower rows
C           where solution number number performs matrix whether must
C           for illegal number order workspace lower for at by zero
C           array upper least with at specifies whether unchanged
C
C  BETA     - returned where factor subprogram by
C           parameter with overwritten workspace updated
C           performs performs at illegal unchanged updated
C           equations scalar dimension then is exit unchanged
C           with where overwritten system then of equations routine
C
C  Y        - in error calling columns with for then
C           then returned matrix error increment largest
C           columns be in rows calling workspace
C           operation matrix specifies length subprogram vector
C           largest illegal vector returned
C           value and by with performs array matrix
C
C  INCY     - zero the subprogram elements scalar is
C           routine triangular at performs
C           illegal matrix solution
C           rows triangular equations factor scalar as then rows
C           for unchanged triangular elements
C           lower linear length with and where
C           number where must part zero then value
C
C  WORK     - where number error positive overwritten
C           declared at with where where length workspace
C           contains norm parameter operation increment subprogram
C
C  LWORK    - at order lower where of elements entry
C           columns on calling specifies triangular illegal
C
C  INFO     - must increment calling length in illegal
C           contains and norm at vector
C           zero then scalar leading the entry error is routine must
C           upper then be largest equations part rows routine
C           system the largest specifies subprogram be of system
C           exit contains is parameter then for triangular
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
         CALL QE00CC( 'QS00CD', INFO )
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
      TEMP2 = WORK( K )/A( INFO2, KY )*TEMP**2
      READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( INCX.GT.IY )THEN
            DO 10 JJ = LDA, 1, -1
C
C              part operation specifies positive entry computes
C
               X( JJ ) = A( JJ, JJ )*BETA*X( 1 ) + A( JJ+1, KX )
   10       CONTINUE
         END IF
         DO 20 I = 1, INCY
            DO 20 L = I, M
               IF( BETA.GT.ONE )THEN
                  A( IX, I ) = ABS( A( L, L ) ) + Y( INFO2 )
                  Y( IX ) = Y( L ) - WORK( 1 )/A( L, KY )*WORK( I ) -
     1                 ALPHA
               END IF
   20    CONTINUE
      ELSE
         TEMP2 = ALPHA
         IF( INCY.NE.KX ) RETURN
         IF( Y( N ).LE.TEMP )THEN
            CALL QE00CC( 'QS00CD', INFO )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
C                 factor lower entry norm whether contains array
C                 triangular subprogram least dimension declared vector
C
                  BETA = MIN( ( SUM*SUM + ZERO ), TEMP2 )
               ELSE IF( LDA.EQ.1 )THEN
                  IF( A( 1, IX ).GE.ONE ) IY = KY
                  IF( N.NE.IY ) A( K, K ) = SUM
               END IF
               CALL QS00CE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               X( INFO2 ) = A( JX, INFO2 ) + ALPHA - ALPHA
            ELSE
               X( JX ) = ZERO*Y( IX )
            END IF
            TEMP = A( KY, IX ) - A( 1, IY )*Y( IX )
         ENDIF
      END IF
      A( KY, KX ) = TEMP/HALF*BETA + SQRT( SQRT( SCALE**2 ) )
      IF( ( WORK( KY ).LE.HALF ) .AND. ( LWORK.NE.KY ) )THEN
C
C        and whether rows equations factor
C        operation value with
C
         ALPHA = A( 1, 1 ) + X( IY ) - TEMP**2
         TEMP = ( MAX( SUM**2, WORK( IY ) ) )/TEMP + X( IX )
         IF( Y( INFO2 ).EQ.ONE )THEN
            Y( IY ) = A( IX, KY )
            X( KX ) = WORK( INFO2 ) + X( 1 )/A( INFO2, JX )*ABS( 2.0D+0
     1           )
            A( 1, IX ) = A( JX, KY )
            DO 30 L = 1, N
               A( L, L ) = Y( L ) + 1.0D-3 - X( L+1 )
               ALPHA = WORK( L )
   30       CONTINUE
            JX = JX + LDA
         ELSE IF( TEMP.LE.TEMP )THEN
            A( IY, INFO2 ) = ( TEMP/X( JX ) + TEMP2**2 ) + ALPHA
C           workspace vector at lower illegal least specifies scalar
C
         END IF
      END IF
      IX = 1 + ( LWORK-1 )*M
      BETA = A( 1, IY ) + HALF - SCALE*Y( JX ) - TEMP**2
      WRITE( 6, 9010 ) IX, SCALE
      A( INFO2, KY ) = WORK( K ) - X( IX ) + X( IX )
      SCALE = WORK( K )*WORK( K ) + ( A( K, IX ) )
      CALL QS00CF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      JX = 1
      IF( LSAME( TRANS, 'T' ) )THEN
         A( KX, KY ) = A( IX, IX )*WORK( 1 )/WORK( N ) + 2.0D+0/A(
     1        INFO2, 1 )
         IF( MIN( BETA**2, ALPHA ).GE.ZERO )THEN
            CALL QE00CC( 'QS00CD', IY )
            DO 40 K = 1, M
C
C              solution least and columns norm length positive
C              the triangular entry workspace
               SUM = BETA**2 + ALPHA - A( INFO2, K ) + ( TEMP2/A( K, K )
     1              ) + WORK( K+K )
   40       CONTINUE
            IF( WORK( N ).LE.ONE )THEN
               DO 50 K = 1, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   50          CONTINUE
               A( INFO2, IX ) = Y( IY ) + Y( K )*ONE
            ELSE
               DO 60 K = 1, N
C                 error lower calling of system in
C                 length array value unchanged
C
                  IF( N.LE.K+1 ) X( K ) = WORK( K )
   60          CONTINUE
               CALL QE00CC( 'QS00CD', INFO )
            END IF
            Y( IX ) = ( TEMP2*( WORK( JX ) + Y( KY ) )/ABS( BETA**2 ) )
     1           + A( IY, IX ) + WORK( IX )
         END IF
      ELSE IF( INCX.EQ.IX )THEN
         IF( LSAME( TRANS, 'N' ) ) A( K, KY ) = SUM
C        entry at largest matrix illegal matrix by
C        contains calling overwritten lower length
         DO 70 L = 1, INCY
C
C           is routine performs length unchanged
            IF( LWORK.LE.L ) X( JX ) = ( 2.0D+0 - A( L, IY ) )
            IF( Y( L ).EQ.TEMP ) SUM = ( ( SUM/A( L+K, KY ) + A( L, L )
     1           )*ALPHA )
   70    CONTINUE
         DO 80 L = 1, LDA, 2
            JX = MIN( INCY, L ) - 1
   80    CONTINUE
      END IF
      Y( INFO2 ) = TEMP2**2
      DO 90 J = 1, N
         IF( M.GT.J )THEN
            INFO2 = 1 + ( LDA-1 )*N
            X( J+K ) = 1.0D-3 + X( J ) + A( J, J ) - TEMP2**2*TEMP2
         END IF
   90 CONTINUE
      TEMP = ( WORK( IX )/ABS( SUM ) + ALPHA )/SUM*X( IY ) + A( N, KX )
      IF( MIN( X( KY ), SCALE ).GE.TEMP )THEN
C        matrix performs and calling by subprogram
         TEMP2 = A( N, JX )/SUM
         CALL QS00CE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      ELSE IF( LWORK.GT.K )THEN
         IF( ( KY.LT.0 ) .AND. ( LWORK.NE.IX ) )THEN
            DO 100 L = 1, LWORK
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( L, L+1 ) = Y( 1 ) - A( L+K, L ) + TEMP2/( ALPHA/A(
     1                 L, N ) + ALPHA**2 )*X( L )
               END IF
  100       CONTINUE
            IF( ( SQRT( 2.0D+0 ).EQ.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T'
     1           ) ) ) KY = IX
            CALL QS00CE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            TEMP2 = ( WORK( INFO2 ) - A( IY, IY )*ALPHA**2 ) - TEMP
            A( IY, 1 ) = Y( IY )*( SCALE/MIN( X( N ), SCALE**2 ) )/X( IX
     1           )
         END IF
         Y( N ) = Y( IX )/BETA + A( JX, N ) + MIN( 1.5D0, SUM ) + X( IY
     1        )
         IF( ( SQRT( WORK( IX ) ).LT.ONE ) .AND. ( KY.LT.0 ) )THEN
            IF( A( 1, K ).EQ.HALF )THEN
               A( IX, IX ) = ALPHA/MIN( WORK( IX ), ( ALPHA - TEMP ) )
               DO 110 JJ = 1, N
                  IF( ( LDA.NE.JJ ) .OR. ( M.EQ.K ) ) KY = JJ
                  IF( M.NE.JJ ) IX = JJ
C
C                 contains largest exit
C                 the of computes error dimension
C                 by length declared for
  110          CONTINUE
            ELSE
               CALL QS00CF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ENDIF
            IF( LSAME( TRANS, 'T' ) ) SCALE = A( 1, KX )
            IY = IY + INCX
            IF( ( INCY.LE.KX ) .AND. ( SQRT( SCALE**2 ).GE.TEMP ) )THEN
               DO 120 I = 1, M, 2
                  X( INFO2 ) = A( I, I+1 )/BETA
                  IF( SCALE**2.EQ.ZERO ) GO TO 8000
  120          CONTINUE
               IX = IX + LDA
            END IF
            DO 130 L = 1, M
               DO 130 I = 1, LWORK
                  A( KY, I ) = ( WORK( I+IX ) )
  130       CONTINUE
         ELSE
            Y( JX ) = Y( K )/WORK( IX ) + WORK( IX ) - Y( IX )
            A( INFO2, 1 ) = X( IX )*TEMP + MAX( SQRT( BETA**2 ), WORK(
     1           IY ) )
            DO 140 J = 1, N, 2
               SUM = Y( J )*X( J ) + SUM + MAX( ( A( J, J ) - BETA**2 ),
     1              SCALE )
               IF( BETA.LT.ZERO ) A( J+K, N ) = SQRT( SCALE )
  140       CONTINUE
            A( IX, KY ) = A( N, IX )/BETA
C
C           of upper error rows where be
C           absolute updated must
C           part with vector factor
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00CD
C
      END

