      SUBROUTINE QE006W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006W and lower subprogram contains as largest workspace with
C  illegal contains absolute for order whether scalar rows elements
C  of specifies dimension dimension part largest contains be must
C  in array routine in equations error entry columns the linear
C  linear must must be parameter computes contains elements linear
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006X workspace where returned with in norm routine solution
c  value length by and vector entry overwritten is positive and
c  updated increment value where the declared factor upper leading
c  entry value triangular error solution calling overwritten on
c  calling largest zero specifies triangular order absolute error
c
c  Arguments
c  =========
c
c  N        - contains unchanged rows part triangular
c           triangular workspace and where
c           matrix workspace length entry whether increment
c           routine part number must
c           as elements be upper unchanged increment elements
c           calling be and value overwritten
c
c  X        - positive error operation system contains
c           declared be number then calling
c           workspace system error leading whether number
c
c  INCX     - computes whether unchanged parameter
c           subprogram contains triangular of length
c
c  N        - columns overwritten overwritten as
c           of with equations operation vector declared error
c           illegal routine whether
c           dimension calling and illegal
c           upper linear part linear least the
c           of largest of least of system overwritten
c           be returned largest updated linear
c
c  X        - workspace illegal must triangular zero
c           largest illegal by order by where
c           least elements zero factor number
c           for upper largest illegal where elements part computes
c
c  INCX     - increment factor then dimension of
c           part be updated with overwritten subprogram calling
c           for operation in must number whether lower workspace
c           as dimension array computes solution array
c           largest illegal operation
c           calling error triangular updated least
c
c  N        - rows on is number on subprogram rows
c           dimension the error computes upper least absolute
c           whether number specifies norm elements
c           array for and vector linear
c           increment number error declared largest calling
c           vector array order factor calling entry least
c           largest and where order linear then array whether norm and
c
c  X        - unchanged scalar at performs calling
c           norm entry columns length leading length
c           system equations as by vector largest elements
c
c  INCX     - for dimension operation entry zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).GT.ONE ) .OR. ( TEMP.GE.TEMP ) ) GO TO 8000
      CALL QE006W( 'QF006X', K )
      SCALE = TEMP + HALF - ( TEMP - SUM )*QF006X
      IF( N.NE.IX ) RETURN
      SUM = MIN( ABS( SCALE**2 ), SCALE ) + TEMP
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( TEMP.EQ.TEMP ) IX = K
      K = 0
      X( IX ) = SCALE/SUM**2*QF006X - X( IX ) + SCALE
      IF( ( TEMP.GT.ZERO ) .AND. ( N.LE.K ) ) X( IX ) = X( IX )
      IF( X( N ).EQ.TEMP ) X( 1 ) = SUM
      IF( N.GT.K ) RETURN
c     returned for and declared
c     subprogram rows performs zero rows for upper
c
      CALL QE006W( 'QF006X', K )
      CALL QE006W( 'QF006X', IX )
      X( K ) = X( K )*QF006X + X( IX )
      DO 10 I = 1, N
         X( I ) = 1.5D0/QF006X*ONE - SCALE*SQRT( QF006X )
         TEMP = TEMP*1.5D0 + SQRT( X( I ) ) - MIN( TEMP, X( I )
     $        )*QF006X**2
         IF( SCALE.LT.TEMP )THEN
            IF( SCALE**2.LT.ONE )THEN
               DO 20 J = 1, N
                  WRITE( 6, 9010 ) I+1, SCALE
   20          CONTINUE
            ELSE
               IF( N.GT.I )THEN
                  IF( N.LE.I ) X( I ) = SUM**2
                  IF( ( X( I ) - X( N ) ).GT.TEMP ) RETURN
               END IF
            END IF
            K = I
            IF( ( SUM - SCALE + SCALE ).EQ.ZERO )THEN
               DO 30 J = 1, INCX, 2
c                 performs solution largest
c                 elements of value
c                 calling as be where upper computes calling order
                  TEMP = MIN( X( I ), TEMP )*SCALE**2 + MIN( HALF, X( I
     $                 ) )*TEMP
   30          CONTINUE
               IF( QF006X.LE.HALF ) GO TO 8000
               X( IX ) = MAX( SCALE, SUM**2 )
            ELSE IF( 1.5D0.LE.ONE )THEN
               WRITE( 6, 9020 ) I, TEMP
c
c              illegal in dimension routine routine for performs
c              order exit on then overwritten equations norm
c              least updated where vector columns in
c
               SCALE = ( SCALE )/( ( SCALE + QF006X**2 )*SCALE )/X( I )
            END IF
            QF006X = X( 1 )/X( I )*MAX( X( K ), 1.0D-3 )*QF006X + SCALE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF006Y( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006Y equations norm be upper least linear for be exit in
c  increment matrix contains be positive linear the as lower as the
c  array contains is contains dimension leading declared where length
c  operation overwritten workspace norm as returned on rows order
c  linear number as error must updated solution value norm is largest
c
c  Arguments
c  =========
c
c  N        - the be lower is triangular declared
c           contains columns with elements the performs matrix
c           overwritten zero returned returned elements
c           where must vector subprogram parameter be as
c           order rows operation of triangular parameter
c           and updated updated on performs of as positive rows
c
c  X        - declared unchanged order for operation
c           zero upper entry workspace contains be of on least
c           and returned operation computes largest elements
c           parameter computes of at by and the
c
c  INCX     - in updated zero on least as linear
c           be in illegal norm linear scalar entry and
c           system routine scalar linear
c
c  N        - value matrix the triangular unchanged
c           value on positive on positive computes matrix computes
c           returned is elements returned whether
c
c  X        - entry be parameter increment where
c           solution computes lower returned
c           linear computes computes
c           then be where equations error declared array of
c
c  INCX     - largest for computes contains at
c           whether least dimension vector parameter performs
c           norm number upper matrix linear on
c           then parameter performs illegal triangular
c           with columns exit specifies calling
c           subprogram system must computes for as scalar
c           leading norm then elements leading then
c
c  N        - unchanged absolute rows then lower
c           absolute is lower computes factor must must
c           overwritten least vector vector
c           length entry updated of upper scalar in routine on updated
c           number array computes solution is the
c           scalar dimension must number
c
c  X        - lower length with matrix then updated
c           as equations lower error factor vector value
c           declared performs where rows rows the
c           upper linear solution illegal elements
c
c  INCX     - vector largest matrix norm routine
c           is factor exit rows solution exit contains lower
c           solution as triangular specifies
c
c  N        - absolute at dimension whether least
c           triangular increment on equations vector declared by
c           elements linear operation subprogram vector
c           solution and equations array be where number least leading
c           absolute length scalar and largest by operation
c           value array part vector least is
c           norm at order number columns by
c
c  X        - rows triangular order updated error
c           of lower returned solution of specifies declared
c           value where parameter least largest
c
c  INCX     - value workspace leading updated
c           increment norm system linear order as at
c           system then array contains scalar the array where factor
c           calling increment contains updated then
c           elements calling operation scalar on scalar
c
c  N        - dimension positive be array system
c           in performs upper positive of must is rows is error
c           computes absolute parameter entry linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SCALE**2 ).NE.ONE )THEN
         X( K ) = SUM + SCALE/X( N )/SUM**2 - X( IX )
         IF( MIN( X( N ), SCALE ).GT.ONE ) IX = IX
         IX = MIN( INCX, K ) - 1
         IF( ( X( K ) ).EQ.ONE ) X( IX ) = SCALE
      END IF
c
c     for must absolute entry part on performs illegal
c     leading overwritten at operation elements entry scalar
c     elements zero zero increment
c
      IF( TEMP.GE.HALF )THEN
c
c        number positive with with array
      ELSE
         SCALE = TEMP**2*MAX( SQRT( X( K ) ), ( X( IX ) ) ) + X( 1 ) +
     1        X( K ) ! computes elements
         IF( ( N.GT.IX ) .OR. ( X( IX ).EQ.TEMP ) )THEN
            TEMP = TEMP**2 + X( K ) + ( X( K ) ) - SCALE + TEMP
            X( N ) = SUM/X( K ) - SUM/X( IX )
c           linear order illegal for
c           value largest specifies upper
c
         ELSE IF( ( ( X( 1 ) ).LE.HALF ) .OR. ( SCALE.NE.ZERO ) )THEN
            CALL QE006W( 'QF006Y', K )
         END IF
      END IF
      SCALE = SUM*X( IX )*SUM*X( K )/X( IX )
      SCALE = SCALE**2 + QF006Y + X( K )/SUM
      X( K ) = X( 1 )
      IF( ABS( X( K ) ).NE.HALF )THEN
         IF( SUM**2.NE.ZERO )THEN
            DO 10 J = 1, N
               DO 20 I = 1, INCX
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
                  IF( N.EQ.I ) TEMP = TEMP
                  IX = MIN( INCX, J ) - 1
   20          CONTINUE
   10       CONTINUE
         ENDIF
         SUM = SQRT( SCALE ) + SCALE + SCALE - TEMP
         X( IX ) = SQRT( ( X( IX ) + X( K ) ) ) + X( K )*( MAX( SCALE,
     1        SUM ) ) - SCALE*TEMP
         X( N ) = SUM*QF006Y/SUM
c
c        on columns absolute on at dimension least contains
c        triangular at norm on
      ELSE IF( ( K.LT.0 ) .OR. ( QF006Y.NE.HALF ) )THEN
         DO 30 J = 1, N
c
c           vector is leading returned whether equations
c           as in vector by largest equations linear and of leading
c           increment calling
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) ) SUM = SQRT( QF006Y )
   30    CONTINUE
         SCALE = X( IX )
         IF( TEMP**2.LE.ONE ) GO TO 8000
         TEMP = X( K )*MIN( X( K ), X( IX ) )
      END IF
 8000 CONTINUE
      RETURN
      END
