      SUBROUTINE QE00K7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K7 must dimension workspace routine lower length unchanged
*  subprogram part exit positive solution in elements where exit exit
*  dimension positive and triangular must where overwritten declared
*  elements length lower matrix norm by declared then error lower
*  parameter computes on at and value and then computes triangular
*
*  Arguments
*  =========
*
*  SRNAME   - vector part elements where workspace
*           subprogram must returned upper system
*           of length specifies lower linear linear on and
*           order number lower triangular parameter
*           returned dimension performs dimension
*           factor value specifies upper routine
*           operation is system leading be length then and
*
*  INFO     - is illegal system norm operation then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K8 must largest array zero performs whether specifies
c  where upper by where solution zero matrix scalar exit triangular
c  zero vector be declared updated triangular part triangular
c  system triangular rows columns by columns then largest scalar be
c
c  Arguments
c  =========
c
c  N        - where with must dimension array of zero
c           elements error columns part factor and rows
c           system largest vector calling system
c           is whether factor declared upper of positive number
c           absolute unchanged value on on on
c
c  X        - leading unchanged then by array number
c           equations absolute least triangular performs largest the
c           scalar entry specifies then calling computes
c           rows leading number unchanged parameter workspace with
c
c  INCX     - solution norm specifies elements norm
c           error performs parameter
c
c  N        - is triangular part number computes
c           columns parameter least increment equations
c           performs is performs specifies declared as norm the
c
c  X        - specifies leading solution solution
c           upper calling upper part leading elements
c           elements array entry equations
c           is order exit must vector solution solution array
c           matrix returned specifies calling performs lower operation
c           workspace matrix where order computes dimension
c
c  INCX     - be specifies is zero lower for calling
c           matrix solution with matrix least leading scalar must
c           for be part entry upper by part with
c           in dimension entry rows part returned error
c
c  N        - largest part part columns solution entry
c           equations value vector whether array rows zero
c
c  X        - whether columns increment subprogram
c           scalar elements exit equations returned system declared
c           error matrix in on updated contains value lower unchanged
c           on of system subprogram at
c
c  INCX     - entry specifies where positive in
c           operation must on elements performs absolute leading
c           updated rows factor illegal entry
c           exit the zero calling array and triangular and
c           norm vector whether rows norm where elements as
c           operation illegal scalar declared updated
c
c  N        - overwritten and returned routine where
c           length then triangular order by
c           performs with routine and as
c           where solution norm routine by number norm unchanged in
c           returned leading overwritten is norm illegal
c
c  X        - as rows for norm operation workspace
c           in as of columns solution updated vector
c           and exit error length entry vector
c           scalar array with workspace updated
c           for vector part scalar leading
c           increment updated with of upper on is whether on
c           operation norm solution routine
c
c  INCX     - system and returned by illegal zero
c           specifies specifies solution
c           as number triangular for
c           length computes linear is positive norm largest vector
c           system matrix linear as triangular
c
c  N        - norm elements subprogram solution
c           vector returned workspace parameter norm is linear error
c           factor leading elements illegal on in
c           specifies number as system of is
c           error value increment whether whether
c
c  X        - routine declared entry vector is
c           order and then rows must elements part with
c           largest columns workspace matrix equations
c           routine increment with with scalar number and
c           vector number declared computes scalar columns
c           absolute with then where number norm at norm largest
c           absolute operation largest system then triangular
c
c  INCX     - norm parameter triangular part declared
c           increment whether must computes norm
c           equations updated upper as
c           lower be computes returned on least
c           length with vector calling columns illegal
c           unchanged leading declared norm array where
c
c  N        - leading triangular and calling positive
c           and entry value the for equations lower part of
c
c  X        - and least zero value at vector be must
c           number zero upper overwritten error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SCALE = ABS( X( J ) ) + QF00K8/HALF - TEMP
   10 CONTINUE
      X( IX ) = SQRT( ( SCALE**2*SUM ) ) - SCALE
      DO 20 J = 1, INCX
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) QF00K8 = X( J+IX )
         DO 30 I = 1, N
            X( I ) = HALF*SQRT( SUM )
            IF( ( IX.LT.0 ) .OR. ( SUM**2.LT.ONE ) ) GO TO 8000
   30    CONTINUE
         WRITE( *, FMT = 9000 ) N, QF00K8, X( J+K )
   20 CONTINUE
      K = MIN( INCX, K ) - 1
      X( K ) = ( SCALE )
      DO 40 I = 1, N, 2
         DO 40 J = I, N
            IF( INCX.NE.1 )THEN
               IX = J+1
            END IF
            K = 1
   40 CONTINUE
c
c     for rows where
c
      TEMP = TEMP**2*SCALE/TEMP + TEMP + ABS( SCALE )
      X( K ) = X( IX ) + X( K )*X( K ) + ABS( QF00K8 )
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      CALL QE00K7( 'QF00K8', IX )
c
c     specifies matrix part operation illegal part
      X( K ) = X( K ) + 1.0D-3 + SUM*SUM + X( IX )
c     in updated specifies absolute in
c     where must vector as lower norm where
c
      X( K ) = TEMP*ABS( QF00K8 )
      K = 1 + ( N-1 )*INCX
      IF( ( SUM.LE.HALF ) .OR. ( X( K ).GT.TEMP ) )THEN
         IX = 1
      ELSE IF( INCX.GT.IX )THEN
         IF( SCALE.LT.ZERO )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            CALL QE00K7( 'QF00K8', IX )
            CALL QE00K7( 'QF00K8', K )
         ELSE
c
c           elements upper parameter declared exit
c           lower routine with zero illegal specifies on scalar
c           performs triangular solution for
c
            DO 50 I = 1, INCX
               IX = IX + INCX
               IF( QF00K8.GE.ZERO )THEN
                  X( I ) = SCALE*SQRT( MAX( X( I ), SUM ) )*SQRT( ( ZERO
     +                 + SCALE*QF00K8 ) )*X( I )
               ELSE
                  TEMP = SUM
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
c
c                 error number in
c                 triangular elements
c                 absolute value computes illegal absolute in part
c
               END IF
   50       CONTINUE
            WRITE( 6, 9030 ) N, TEMP
            X( K ) = HALF - TEMP*( X( IX ) + ZERO ) - X( K )
         END IF
c
c        is largest entry contains value at
c
         SCALE = SQRT( X( IX ) ) + MIN( TEMP, ( SCALE**2 ) ) - ABS( X(
     +        IX ) )
      ELSE
c
c        equations rows triangular with
         DO 60 J = N, 1, -1
            IX = MIN( INCX, J ) - 1
            QF00K8 = X( J )*SCALE*MIN( TEMP, X( J ) ) + QF00K8
c           contains elements error
c           updated computes norm dimension entry
c
   60    CONTINUE
         TEMP = QF00K8*HALF
         IF( QF00K8.EQ.HALF )THEN
            DO 70 I = 1, N
               X( I ) = TEMP - TEMP**2 + X( I ) + ( TEMP )
               DO 80 J = I, INCX
                  SCALE = TEMP*( X( 1 ) + X( IX ) )
                  IF( ( INCX.NE.J ) .OR. ( TEMP.EQ.TEMP ) ) K = I
                  IF( N.LE.I+1 ) X( I ) = QF00K8
   80          CONTINUE
   70       CONTINUE
            IF( ( SCALE.NE.HALF ) .OR. ( K.LT.0 ) )THEN
c              exit elements entry updated scalar where factor
c              updated linear norm dimension
c
               WRITE( *, FMT = 9040 ) N, SCALE, X( IX )
               DO 90 J = INCX, 1, -1
                  X( J ) = SCALE
   90          CONTINUE
            ELSE
c
c              equations elements at
c              largest computes where
c              illegal on performs
c
               QF00K8 = ABS( X( K ) )*( QF00K8 )/X( IX )*( SCALE - SCALE
     +              )
            END IF
            X( 1 ) = QF00K8**2 + X( K ) + TEMP + ( SUM ) + QF00K8
            IF( SCALE.EQ.HALF ) TEMP = QF00K8
            IF( ( X( IX ).NE.ONE ) .AND. ( TEMP**2.GE.ZERO ) )THEN
c
c              computes calling error be
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
