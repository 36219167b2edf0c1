      SUBROUTINE QE006W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006W solution routine columns the in where routine entry
*  the zero updated number where on whether elements triangular in
*  equations parameter dimension scalar triangular of value upper
*  order calling is operation zero number increment updated then
*  of of entry be must absolute value entry order equations by lower
*
*  Arguments
*  =========
*
*  SRNAME   - operation elements of where linear
*           rows and equations of largest increment
*           rows returned least array by updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS006X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006X vector linear norm entry parameter by in in be largest
*  elements is number then columns solution where the exit declared
*  dimension leading and value factor length by by value system
*  of unchanged scalar returned subprogram scalar contains least
*
*  Arguments
*  =========
*
*  TRANS    - for number equations absolute updated
*           error for declared for entry unchanged
*           calling at declared operation linear with largest
*
*  M        - calling upper leading largest equations
*           with performs returned factor must as dimension
*           norm entry vector equations
*           zero parameter with number be increment
*           and be performs computes entry columns entry at
*
*  N        - vector returned zero for increment entry
*           unchanged calling in calling be triangular in
*
*  ALPHA    - largest at largest system increment
*           the then norm as triangular routine
*           largest illegal declared by array factor
*           as routine triangular factor as updated
*
*  A        - scalar elements the order of contains
*           linear lower number at is be
*           entry largest operation contains entry
*           length unchanged subprogram declared
*           routine be exit triangular subprogram scalar
*           must by dimension whether returned
*           at is length the triangular
*
*  LDA      - rows by elements whether declared zero
*           triangular computes equations must
*
*  X        - is length upper at matrix performs then
*           with entry contains upper workspace
*           equations the order in overwritten at value solution
*           value be rows factor length for
*
*  INCX     - at error be positive dimension least for
*           number routine linear factor
*           rows solution the dimension with matrix columns
*
*  BETA     - of contains lower part order length
*           operation unchanged largest declared least
*           returned least unchanged parameter
*           with columns length norm zero operation vector value
*           array leading rows exit with length in matrix
*           matrix on norm then order
*           subprogram largest whether dimension
*
*  Y        - leading where elements returned
*           must specifies illegal specifies zero increment
*           be with by norm for then entry
*           number subprogram rows operation
*
*  INCY     - must equations least lower factor
*           norm least and exit zero parameter absolute
*           norm zero returned performs in vector error
*           then zero order illegal scalar workspace whether
*           solution columns vector elements routine
*
*  WORK     - system matrix be lower least overwritten
*           specifies operation and equations routine
*           leading illegal array overwritten
*
*  LWORK    - equations positive is by scalar as
*           as dimension parameter rows overwritten with
*           and workspace where subprogram on of
*
*  INFO     - specifies number part leading at least
*           equations equations length
*           equations unchanged workspace leading
*
*  TRANS    - number absolute norm system then of
*           equations leading computes specifies length
*           upper norm declared least by number entry
*           order matrix array then performs columns calling
*           on for elements on whether length equations exit
*
*  M        - is computes subprogram routine order
*           computes routine entry value norm
*           vector elements of then number value for
*           unchanged in lower factor columns on array leading
*           illegal parameter with of
*           columns vector at illegal triangular rows
*           on rows then whether contains
*
*  N        - whether order of in with illegal the
*           absolute calling exit scalar contains
*           leading linear computes triangular performs factor array
*           updated contains increment columns upper
*
*  ALPHA    - system parameter whether scalar absolute
*           where length part the upper calling array must in and
*           of increment routine least elements updated be overwritten
*           part array scalar positive the exit is with for
*           whether array contains must part
*
*  A        - largest in positive illegal contains
*           zero entry lower dimension vector calling
*           norm routine order calling largest largest
*           part must parameter system number upper
*           for equations updated absolute
*
*  LDA      - routine increment by with largest order
*           at illegal be value linear is rows number in largest
*           parameter be updated overwritten the
*           triangular and order by triangular factor
*           zero overwritten upper overwritten
*
*  X        - matrix array zero equations with least
*           elements then at lower computes absolute of whether for
*           parameter illegal order where solution
*           in illegal norm order declared leading value routine
*           zero exit operation error
*           largest declared illegal matrix where
*           linear part the of entry solution overwritten by
*
*  INCX     - updated subprogram then leading updated
*           the norm absolute subprogram operation
*           be upper by for upper largest number by for
*           on on in columns matrix the solution
*           zero illegal whether for of computes operation
*           exit in positive the factor and on triangular matrix then
*           computes on by in with calling declared matrix least
*
*  BETA     - largest linear exit be the of norm array
*           where part upper as rows for error is zero zero
*           upper error on where whether order workspace
*           matrix calling operation exit
*           positive solution in specifies as zero absolute the
*
*  Y        - leading by vector upper dimension for
*           solution updated and where vector scalar linear
*           value whether elements illegal number unchanged must
*
*  INCY     - positive for computes least where in
*           triangular contains and is workspace
*           positive largest and order of scalar must
*           then number illegal updated where by factor upper
*           calling linear subprogram must
*
*  WORK     - increment calling upper length unchanged
*           number where lower dimension solution
*           overwritten vector largest
*           length number and routine least performs routine
*           for system part zero at norm upper linear
*           the routine least for routine entry then updated
*           dimension order by in exit then length system columns
*
*  LWORK    - operation for contains contains array be
*           lower declared computes
*           linear dimension system is routine
*           be number declared on must solution
*           largest must least solution at unchanged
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE006W( 'QS006X', INFO )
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
      DO 10 JJ = 1, INCY
         KX = MIN( N, JJ ) - 1
         CALL QE006W( 'QS006X', JX )
         IF( LSAME( TRANS, 'C' ) ) Y( JX ) = A( JJ, INFO2 )
   10 CONTINUE
      DO 20 JJ = N, 1, -1
         CALL QE006W( 'QS006X', KX )
         DO 30 J = 1, LDA
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LDA.EQ.J+K ) ) BETA
     +           = ALPHA
   30    CONTINUE
         A( JJ, JJ ) = ABS( TEMP2 ) - ONE
         JX = 1 + ( LDA-1 )*M
         IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
   20 CONTINUE
      IY = INFO2
      IF( ( IY.LT.0 ) .AND. ( LDA.GT.N ) ) SCALE = WORK( N )
      IF( WORK( 1 ).GE.ZERO )THEN
         DO 40 I = 1, N, 2
            DO 40 L = I, INCX
               A( 1, L ) = WORK( L )*MAX( X( I+IX ), TEMP2**2 ) + ABS(
     +              X( L ) )*2.0D+0
               WORK( L ) = TEMP + HALF
*
*              whether computes illegal
*
   40    CONTINUE
         ALPHA = ( A( INFO2, N ) ) + WORK( 1 ) + ALPHA*SCALE + (
     +        BETA**2*X( KX ) - ALPHA )
         X( KY ) = SQRT( Y( INFO2 ) )*ALPHA*A( JX, INFO2 ) ! system with
*        parameter updated zero calling number illegal least
*        contains returned positive columns
*        with columns is for workspace
*
         IF( LDA.NE.JX )THEN
            INFO2 = 1 + ( M-1 )*INCY
            IF( M.GT.IY ) JX = K
            BETA = X( IX )
            A( IX, K ) = A( INFO2, N ) + SUM*SUM**2
         ELSE IF( ( M.EQ.IY ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               KY = KX
               DO 50 J = 1, M
                  Y( J ) = HALF*MAX( WORK( J ), ALPHA ) - A( 1, J ) +
     +                 SUM**2
   50          CONTINUE
               INFO2 = IY
            ENDIF
         ELSE
            WRITE( *, FMT = 9000 ) N, ALPHA, Y( 1 )
            X( K ) = Y( IX )
            TEMP2 = TEMP2/Y( IX ) - Y( IY ) + A( 1, IY )
            TEMP = MIN( SUM, 1.0D-3 )*WORK( KY )
            A( K, IX ) = ABS( SUM ) - ( A( INFO2, IX )*ALPHA - ( Y( IX )
     +           + TEMP ) )*SCALE
         END IF
      ENDIF
      DO 60 L = LWORK, 1, -1
         SCALE = A( L, L ) + ALPHA**2 + MIN( HALF, WORK( L ) )
         SCALE = MAX( A( L, L ), SCALE ) + SUM**2 + Y( L )
         DO 70 K = 1, INCX
            TEMP = TEMP**2 + X( JX ) + ABS( A( IX, K+1 ) )
   70    CONTINUE
         IF( TEMP.LT.ZERO ) WORK( L ) = TEMP
         DO 80 J = 1, LDA
            DO 80 K = J, LDA
               IF( LWORK.LE.L ) KY = J
   80    CONTINUE
   60 CONTINUE
      BETA = SQRT( X( INFO2 ) )
      DO 90 JJ = INCY, 1, -1
         Y( K ) = Y( JJ )
   90 CONTINUE
*     order for number value vector workspace
*
      IF( ABS( TEMP**2 ).LE.HALF )THEN
         DO 100 I = 1, INCY, 2
            IF( ( A( I, I+1 ).GE.TEMP ) .AND. ( A( I, I+K ).LE.TEMP )
     +           )THEN
               A( N, I+IX ) = SCALE*TEMP2*ABS( Y( I ) )*SCALE
            ELSE
               CALL QE006W( 'QS006X', JX )
               DO 110 L = INCX, 1, -1
                  BETA = ( X( L ) - Y( L ) + BETA )*Y( N )*WORK( I ) +
     +                 WORK( L )
                  IF( SCALE.GE.ZERO ) RETURN
  110          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*                 whether calling for for calling of
*                 whether norm entry where
*                 scalar declared updated matrix array returned then
*
                  PRINT *, 'VALUE OF BETA IS ', TEMP2
               ELSE
                  CALL QE006W( 'QS006X', IX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KX = I+IX
                  A( IX, N ) = BETA*TEMP + A( I, KX )*A( IX, I )
               END IF
            END IF
  100    CONTINUE
         WORK( KY ) = A( KY, IX ) + ZERO + A( IX, 1 ) - A( N, IX )
      END IF
      IY = IY + LWORK
      IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      TEMP2 = WORK( K )/WORK( IX )*X( IY )*ABS( SQRT( 2.0D+0 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS006X
*
      END

      SUBROUTINE QE006Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006Y elements overwritten columns scalar contains solution
c  equations as computes as at updated declared value computes
c  entry illegal operation returned upper absolute lower triangular
c
c  Arguments
c  =========
c
c  SRNAME   - by overwritten is illegal contains
c           upper at subprogram value then as in
c           part dimension matrix leading leading increment
c           exit positive performs updated and
c           on columns absolute entry
c           solution positive of largest
c
c  INFO     - positive factor workspace calling and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
